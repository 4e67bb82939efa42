/*
 * Drives one frame through a fixed sequence of scene passes, system phases and routines, and
 * tracks which runtime is current. Constructing a runtime saves the previous one and destroying it
 * restores that, so nested runtimes must end in reverse order of creation.
 */
#include "core/Runtime.h"

#include <algorithm>
#include <cstdlib>

#include "core/Log.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime() : previous_(gCurrent), scheduler_(time_) { gCurrent = this; }

Runtime::~Runtime() {
    // The scene goes first, while the scheduler, the extensions and Current() still work, because
    // OnDisable and OnDestroy callbacks may use them.
    scene_.Clear();
    scheduler_.StopAll();
    // Newest first: a module may use older ones while it shuts down.
    while (!extensions_.empty()) extensions_.pop_back();
    gCurrent = previous_;
}

Runtime& Runtime::Current() {
    if (!gCurrent) {
        Log::Error("No engine runtime exists");
        std::abort();
    }
    return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

void Runtime::Step(float realSeconds) {
    time_.Advance(realSeconds);
    // Starts run ahead of the updates because RunUpdates skips components that have not started.
    scene_.RunStarts();
    RunSystems(FramePhase::BeginFrame);
    scene_.RunUpdates();
    RunSystems(FramePhase::Update);
    scheduler_.Resume();
    RunSystems(FramePhase::AfterRoutines);
    scene_.RunLateUpdates();
    RunSystems(FramePhase::LateUpdate);
    scene_.FlushDestroyed();
    RunSystems(FramePhase::EndOfFrame);
}

void Runtime::StepFrames(int frames, float realSeconds) {
    for (int i = 0; i < frames; ++i) Step(realSeconds);
}

Runtime::SystemId Runtime::AddSystem(FramePhase phase, std::function<void()> system) {
    systems_.push_back({nextSystemId_, phase, std::move(system)});
    return nextSystemId_++;
}

void Runtime::RemoveSystem(SystemId id) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [id](const System& s) { return s.id == id; }),
                   systems_.end());
}

// Systems of one phase run in the order they were added, since AddSystem appends and this scans
// from the front.
void Runtime::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase) systems_[i].run();
}

}  // namespace engine
