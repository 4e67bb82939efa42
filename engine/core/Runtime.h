#pragma once

#include <functional>
#include <vector>

#include "core/SceneTree.h"
#include "core/Time.h"
#include "routine/Scheduler.h"

namespace engine {

// Order of one frame:
//   time advances -> Start of new components -> Update -> systems(Update)
//   -> routines -> systems(AfterRoutines) -> LateUpdate -> systems(LateUpdate)
//   -> deferred destroys -> systems(EndOfFrame)
// Engine modules (tweens, UI layout, rendering) hook in as systems.
enum class FramePhase { Update, AfterRoutines, LateUpdate, EndOfFrame };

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

    Runtime* previous_ = nullptr;
    Time time_;
    Scheduler scheduler_;
    SceneTree scene_;
    std::vector<System> systems_;
    SystemId nextSystemId_ = 1;
};

}  // namespace engine
