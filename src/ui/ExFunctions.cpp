/*
 * Implements delayed calls, moves and scale changes as routines that advance once per frame. The
 * public starters tie each routine to an owner or to the target itself, and the routines keep a
 * Ref to the target, which they test again after each wait because the object may be destroyed
 * while they are suspended. Moves and scale changes share SmoothStep and the smoothed frame time.
 */
#include "ui/ExFunctions.h"

#include <algorithm>

#include "core/Runtime.h"
#include "routine/Waits.h"

namespace qx {
namespace {

// The action is taken by value so that it lives in the routine's frame after Invoke has returned.
engine::Routine InvokeAfter(std::function<void()> action, float delay) {
    co_await engine::WaitSeconds(delay);
    action();
}

float SmoothedStep() { return engine::Runtime::Current().time().smoothDeltaTime(); }

}  // namespace

engine::RoutineHandle ExFunctions::Invoke(const engine::Object& owner,
                                          std::function<void()> action, float delay) {
    return engine::StartRoutine(owner, InvokeAfter(std::move(action), delay));
}

float ExFunctions::SmoothStep(float elapsed, float duration) {
    // A quarter of the way gives 0.0625 * 2.5 = 0.156, and halfway gives 0.5. The duration must
    // not be 0; the loops below are entered only when it is positive.
    const float t = elapsed / duration;
    return std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f);
}

engine::RoutineHandle ExFunctions::MoveTo(engine::GameObject& target, engine::Vec3 to,
                                          float duration, float delay, bool selfDestroy) {
    return engine::StartRoutine(target, MoveToRoutine(&target, to, duration, delay, selfDestroy));
}

engine::Routine ExFunctions::MoveToRoutine(engine::Ref<engine::GameObject> target, engine::Vec3 to,
                                           float duration, float delay, bool selfDestroy) {
    if (delay != 0) co_await engine::WaitSeconds(delay);
    if (!target) co_return;
    // Read after the delay, so the move starts from wherever the target is by then.
    const engine::Vec3 start = target->transform().position();
    float elapsed = 0;
    while (elapsed < duration) {
        const float before = elapsed;
        elapsed += SmoothedStep();
        // Uses the time before this step, so the first frame still shows the start position and
        // the eased value stays below 1 inside the loop. The assignment after the loop is what
        // reaches `to`; with a duration of 0 it is the whole move.
        const float s = SmoothStep(before, duration);
        target->transform().SetPosition(
            {start.x + (to.x - start.x) * s, start.y + (to.y - start.y) * s, 0});
        co_await engine::WaitFrames(1);
        if (!target) co_return;
    }
    target->transform().SetPosition(to);
    if (selfDestroy) engine::GameObject::Destroy(target.get());
}

engine::RoutineHandle ExFunctions::ChangeScale(engine::GameObject& target, float amount,
                                               float duration, float delay) {
    return engine::StartRoutine(target, ChangeScaleRoutine(&target, amount, duration, delay));
}

engine::Routine ExFunctions::ChangeScaleRoutine(engine::Ref<engine::GameObject> target,
                                                float amount, float duration, float delay) {
    if (delay != 0) co_await engine::WaitSeconds(delay);
    if (!target) co_return;
    const engine::Vec3 initial = target->transform().localScale;
    float elapsed = 0;
    while (elapsed < duration) {
        // Unlike MoveTo, the eased value uses the time after the step, so the last
        // frame lands on the full amount (there is no final assignment).
        elapsed += SmoothedStep();
        const float s = SmoothStep(elapsed, duration);
        // The amount multiplies the initial scale: from 2 with amount 1.5, halfway gives 2 + (3 -
        // 2) * 0.5 = 2.5.
        auto axis = [&](float v) { return v + (v * amount - v) * s; };
        target->transform().localScale = {axis(initial.x), axis(initial.y), axis(initial.z)};
        co_await engine::WaitFrames(1);
        if (!target) co_return;
    }
}

}  // namespace qx
