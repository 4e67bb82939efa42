#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/SceneTree.h"
#include "core/Time.h"
#include "routine/Scheduler.h"

namespace engine {

// Order of one frame:
//   time advances -> Start of new components -> systems(BeginFrame) -> Update -> systems(Update)
//   -> routines -> systems(AfterRoutines) -> LateUpdate -> systems(LateUpdate)
//   -> deferred destroys -> systems(EndOfFrame)
// Engine modules (input, tweens, UI layout, rendering) hook in as systems.
enum class FramePhase { BeginFrame, Update, AfterRoutines, LateUpdate, EndOfFrame };

// Base of per-runtime engine modules (tweens, input, UI, ...), created on first
// use through Runtime::Extension<T>() and destroyed with the runtime, after the
// scene has been torn down.
class RuntimeExtension {
public:
    virtual ~RuntimeExtension() = default;
};

// The engine instance: object tree, time and routine scheduler. Exactly one is
// current; constructing one makes it current (tests make a fresh one each).
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    SceneTree& scene() { return scene_; }
    Time& time() { return time_; }
    Scheduler& routines() { return scheduler_; }

    // Runs one frame in which `realSeconds` of real time passed.
    void Step(float realSeconds);
    // Runs `frames` frames of `realSeconds` each.
    void StepFrames(int frames, float realSeconds = 1.0f / 60.0f);

    // The runtime's single instance of module T (constructed as T(Runtime&)).
    template <class T>
    T& Extension() {
        if (T* found = FindExtension<T>()) return *found;
        auto module = std::make_unique<T>(*this);
        T& raw = *module;
        extensions_.push_back({KeyOf<T>(), std::move(module)});
        return raw;
    }
    // The module if it has been created, else null.
    template <class T>
    T* FindExtension() const {
        for (auto& e : extensions_)
            if (e.key == KeyOf<T>()) return static_cast<T*>(e.module.get());
        return nullptr;
    }

    using SystemId = int;
    SystemId AddSystem(FramePhase phase, std::function<void()> system);
    void RemoveSystem(SystemId id);

private:
    void RunSystems(FramePhase phase);

    struct System {
        SystemId id;
        FramePhase phase;
        std::function<void()> run;
    };

    template <class T>
    static const void* KeyOf() {
        static const char key = 0;
        return &key;
    }
    struct ExtensionSlot {
        const void* key;
        std::unique_ptr<RuntimeExtension> module;
    };

    Runtime* previous_ = nullptr;
    Time time_;
    Scheduler scheduler_;
    SceneTree scene_;
    std::vector<System> systems_;
    SystemId nextSystemId_ = 1;
    std::vector<ExtensionSlot> extensions_;
};

}  // namespace engine
