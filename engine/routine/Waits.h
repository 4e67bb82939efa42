#pragma once

#include <functional>

#include "routine/CoroutineCompat.h"
#include "routine/Scheduler.h"

namespace engine {

// What a routine waits for; set by the awaiters below, read by the scheduler.
struct RoutineWait {
    enum class Kind { None, Frames, Seconds, Realtime, Until, Routine };
    Kind kind = Kind::None;
    long long suspendedFrame = 0;
    long long resumeFrame = 0;
    double resumeTime = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineTask> other;
};

namespace detail {
// Records the wait on the routine being run and suspends it.
void SuspendRunning(coro::coroutine_handle<> where, RoutineWait wait);
long long CurrentFrame();
double CurrentTime();
double CurrentRealtime();
}  // namespace detail

struct WaitFrames {
    int frames;
    explicit WaitFrames(int n = 1) : frames(n) {}
    bool await_ready() const { return frames <= 0; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const {}
};

// Scaled game seconds (stops when the time scale is 0).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const {}
};

// Unscaled real seconds.
struct WaitRealtime {
    double seconds;
    explicit WaitRealtime(double s) : seconds(s) {}
    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const {}
};

// Checked once per frame, starting with the next frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const {}
};

// Waits until another started routine has ended (finished, stopped or cancelled).
struct WaitForRoutine {
    RoutineHandle other;
    explicit WaitForRoutine(RoutineHandle h) : other(std::move(h)) {}
    bool await_ready() const { return !other.IsRunning(); }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const {}
};

}  // namespace engine
