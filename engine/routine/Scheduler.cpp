/*
 * Runs routines as coroutines and decides on each pass which of them may go on. Start lists a task
 * and runs it to its first wait; the awaiter leaves a RoutineWait and the handle to resume on the
 * running task, and Resume checks that wait against the clock on later passes. Awaiters find their
 * task and clock through gRunning and gTime, which Run sets, so a wait belongs inside Run.
 * Stopping only marks a task; its coroutine frame goes when the last shared pointer to the task
 * does.
 */
#include "routine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/Log.h"
#include "core/Runtime.h"
#include "core/Time.h"
#include "routine/Waits.h"

namespace engine {

struct RoutineTask {
    Routine::Handle root;
    coro::coroutine_handle<> resumeAt;  // innermost suspended step (a nested child)
    coro::coroutine_handle<> next;      // hand-over waiting in the trampoline
    RoutineWait wait;
    LivenessToken owner;
    // Keeps a routine started without an owner apart from one whose owner is gone, so a null owner
    // does not end it.
    bool owned = false;
    bool finished = false;
    bool stopped = false;

    bool OwnerGone() const { return owned && owner.expired(); }
    bool Ended() const { return finished || stopped || OwnerGone(); }
    ~RoutineTask() {
        if (root) root.destroy();  // destroys nested children held in its frame too
    }
};

namespace {
RoutineTask* gRunning = nullptr;
const Time* gTime = nullptr;

bool WaitIsOver(const RoutineWait& w, const Time& t) {
    const long long frame = t.frameCount();
    // Every wait but frame counting resumes at the earliest in the next frame.
    const bool laterFrame = frame > w.suspendedFrame;
    constexpr double kEpsilon = 1e-6;  // float frame steps must not cost an extra frame
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Frames: return frame >= w.resumeFrame;
        // A 0.1 s wait begun at 1.0 is due at 1.1; a clock at 1.0999995 already passes, since the
        // epsilon lifts it to 1.1000005.
        case RoutineWait::Kind::Seconds: return laterFrame && t.time() + kEpsilon >= w.resumeTime;
        case RoutineWait::Kind::Realtime:
            return laterFrame && t.realtimeSinceStartup() + kEpsilon >= w.resumeTime;
        case RoutineWait::Kind::Until: return laterFrame && w.condition();
        // This case does not look at laterFrame: a waiter listed after the awaited routine goes on
        // in the same pass that ended it. A task that no longer exists counts as ended.
        case RoutineWait::Kind::Routine: {
            auto other = w.other.lock();
            return !other || other->Ended();
        }
    }
    return true;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
#if defined(__cpp_exceptions)
    // Rethrowing gives access to the exception's type. After logging, the coroutine reaches its
    // final suspend, so a parent awaiting it continues as if the child had finished normally.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
#else
    Log::Error("Routine failed");
#endif
}

void RunNext(coro::coroutine_handle<> next) noexcept {
    if (gRunning)
        gRunning->next = next;
    else
        Log::Error("A routine was awaited outside a started routine");
}

bool RoutineHandle::IsRunning() const {
    auto task = task_.lock();
    return task && !task->Ended();
}

void RoutineHandle::Stop() const {
    // Only a flag: a routine that stops itself still runs on to its next wait, and Resume drops
    // the task at the end of its pass.
    if (auto task = task_.lock()) task->stopped = true;
}

Scheduler::~Scheduler() { StopAll(); }

// Resumes `where`, then each hand-over left in task.next, until a step suspends without leaving
// one. The caller must hold a shared pointer to the task, since a step may call StopAll and empty
// the list.
void Scheduler::Run(RoutineTask& task, coro::coroutine_handle<> where) {
    // Runs can nest: when A starts B, gRunning is B up to B's first wait. Putting A back
    // afterwards makes A's next wait land on A.
    RoutineTask* previousTask = gRunning;
    const Time* previousTime = gTime;
    gRunning = &task;
    gTime = &time_;
    task.wait = {};
    task.next = where;
    while (auto step = std::exchange(task.next, {})) step.resume();
    if (task.root.done()) task.finished = true;
    gRunning = previousTask;
    gTime = previousTime;
}

RoutineHandle Scheduler::Start(const Object* owner, Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    task->root = routine.Release();
    if (!task->root) return {};
    if (owner) {
        task->owner = owner->Token();
        task->owned = true;
        if (task->OwnerGone()) return {};
    }
    // Listed before it runs, so a StopAll called from its first step finds it and routines it
    // starts come after it.
    tasks_.push_back(task);
    Run(*task, task->root);
    return RoutineHandle(task);
}

void Scheduler::Resume() {
    // Routines started during this pass have already run up to their first wait.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        // A copy of the pointer, because the step may start routines and move the list's storage,
        // or clear the list; the loop checks the size again for the same reason.
        std::shared_ptr<RoutineTask> task = tasks_[i];
        // Ended is tested first, so the condition of a routine whose owner is gone is not called.
        if (task->Ended() || !WaitIsOver(task->wait, time_)) continue;
        Run(*task, task->resumeAt);
    }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const auto& t) { return t->Ended(); }),
                 tasks_.end());
}

void Scheduler::StopAllOwnedBy(const Object* owner) {
    const auto token = owner->Token().lock();
    for (auto& task : tasks_)
        if (task->owned && task->owner.lock() == token) task->stopped = true;
}

void Scheduler::StopAll() {
    // A handle can still reach a task that a pass keeps alive; the flag makes IsRunning answer
    // false for it.
    for (auto& task : tasks_) task->stopped = true;
    // A task being run right now is kept alive by the pass that runs it.
    tasks_.clear();
}

size_t Scheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](const auto& t) { return !t->Ended(); }));
}

RoutineHandle StartRoutine(const Object* owner, Routine routine) {
    return Runtime::Current().routines().Start(owner, std::move(routine));
}

namespace detail {

void SuspendRunning(coro::coroutine_handle<> where, RoutineWait wait) {
    if (!gRunning) {
        Log::Error("A routine waited without being started on the scheduler");
        return;
    }
    wait.suspendedFrame = gTime->frameCount();
    gRunning->wait = std::move(wait);
    // This may be a nested child: it is resumed directly, and its parents stay suspended until it
    // ends and hands over.
    gRunning->resumeAt = where;
}

long long CurrentFrame() { return gTime->frameCount(); }
double CurrentTime() { return gTime->time(); }
double CurrentRealtime() { return gTime->realtimeSinceStartup(); }

}  // namespace detail

void WaitFrames::await_suspend(coro::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // Waiting 1 frame from frame 10 gives 11.
    w.resumeFrame = detail::CurrentFrame() + frames;
    detail::SuspendRunning(h, std::move(w));
}

void WaitSeconds::await_suspend(coro::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.resumeTime = detail::CurrentTime() + seconds;
    detail::SuspendRunning(h, std::move(w));
}

void WaitRealtime::await_suspend(coro::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Realtime;
    w.resumeTime = detail::CurrentRealtime() + seconds;
    detail::SuspendRunning(h, std::move(w));
}

void WaitUntil::await_suspend(coro::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = condition;
    detail::SuspendRunning(h, std::move(w));
}

void WaitWhile::await_suspend(coro::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    // Waiting while a condition holds is waiting until its negation holds, so no separate kind is
    // needed.
    w.condition = [c = condition] { return !c(); };
    detail::SuspendRunning(h, std::move(w));
}

void WaitForRoutine::await_suspend(coro::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    // A weak pointer, so waiting does not keep the other task alive.
    w.other = other.task_;
    detail::SuspendRunning(h, std::move(w));
}

}  // namespace engine
