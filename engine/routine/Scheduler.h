#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {

class Time;
struct RoutineTask;

// Handle on a started routine: ask whether it still runs, or stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend struct WaitForRoutine;
    std::weak_ptr<RoutineTask> task_;
};

// The one place that resumes routines, once per frame, in the order they were
// started. A routine runs synchronously up to its first wait when started.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine owned by `owner` (null: owned by the runtime); it ends,
    // wherever it waits, once the owner is destroyed.
    RoutineHandle Start(const Object* owner, Routine routine);
    void StopAllOwnedBy(const Object* owner);
    void StopAll();
    void Resume();
    size_t runningCount() const;

    const Time& time() const { return time_; }

private:
    void Run(RoutineTask& task, coro::coroutine_handle<> where);
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    const Time& time_;
};

// Starts on the current runtime's scheduler.
RoutineHandle StartRoutine(const Object* owner, Routine routine);
inline RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    return StartRoutine(&owner, std::move(routine));
}

}  // namespace engine
