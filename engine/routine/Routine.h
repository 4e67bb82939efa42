#pragma once

#include <utility>

#include "routine/CoroutineCompat.h"

namespace engine {

// Hands control to `next` once the running step has suspended. The scheduler
// runs these hand-overs in a loop (a trampoline) instead of resuming one
// coroutine from inside another: no stack growth, and no tail calls, which the
// web target lacks.
void RunNext(coro::coroutine_handle<> next) noexcept;

// A routine that waits: a coroutine returning Routine. It does nothing until it
// is started on the scheduler (StartRoutine) or awaited by another routine
// (`co_await Child()` runs the child as a step of the caller and resumes the
// caller as soon as the child has finished).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        coro::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) RunNext(next);
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(coro::coroutine_handle<> caller) noexcept {
        handle_.promise().continuation = caller;
        RunNext(handle_);
    }
    void await_resume() const noexcept {}

    // Hands the coroutine frame to a new owner (the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace engine
