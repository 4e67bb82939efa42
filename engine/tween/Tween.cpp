/*
 * Drives a tween along its own time line and lets a sequence drive other tweens the same way.
 * Advance adds frame time and calls Goto, which turns a time into a loop number and an eased
 * position, applies it and fires the callbacks. A Sequence applies itself by moving its items with
 * Goto, forwards or backwards, so sequences can nest. Callbacks may kill the tween they belong to,
 * which is why killed_ is checked again after them.
 */
#include "tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"

namespace engine {
namespace {
// Float steps of a frame clock must not cost an extra frame at the end.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Tween::SetTarget(const Object* target, const GameObject* targetObject) {
    target_ = target;
    targetObject_ = targetObject;
    hasTarget_ = target != nullptr;
    targetToken_ = target ? target->Token() : LivenessToken{};
}

double Tween::FullDuration() const {
    if (infinite()) return 1e300;
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay + static_cast<double>(duration) * std::max(0, loops);
}

void Tween::Fire(const std::function<void()>& callback) {
    if (!callback || !TargetAlive()) return;
    std::function<void()> copy = callback;  // it may replace itself
    copy();
}

void Tween::Advance(double dt) {
    if (killed_ || completed_ || paused) return;
    elapsed_ += dt;
    Goto(elapsed_);
}

void Tween::Goto(double t) {
    if (killed_) return;
    elapsed_ = t;
    if (t + kEpsilon < delay) {
        if (started_) {
            // Back before the start (a sequence rewinding): show the start values.
            Apply(0, 0);
            lastLoop_ = 0;
            completed_ = false;
        }
        return;
    }
    if (!started_) {
        if (!TargetAlive()) return;
        started_ = true;
        // Start values are read when the delay is over, not when the tween is made, so a later
        // tween in a sequence begins from what the earlier ones left.
        Capture();
        Fire(onStart);
        if (killed_) return;
    }
    const double local = t - delay;
    int loop = 0;
    double p = 1;
    bool done = false;
    if (duration <= 0) {
        // Without a duration p stays 1: a finite tween jumps straight to the end of its last loop,
        // an infinite one stays in loop 0.
        loop = infinite() ? 0 : std::max(0, loops - 1);
        done = !infinite();
    } else {
        // With duration 2 and 3 loops, local 5 gives loop 2 and p 0.5. Local 6 would give loop 3
        // and p 0, so the end is handled below as loop 2 with p 1.
        loop = static_cast<int>(std::floor(local / duration + kEpsilon));
        p = local / duration - loop;
        if (!infinite() && local + kEpsilon >= static_cast<double>(duration) * loops) {
            loop = loops - 1;
            p = 1;
            done = true;
        }
    }
    if (loop > lastLoop_) {
        // Finish the run in progress first, so its end state and callbacks happen.
        const bool wasBackwards = loopType == LoopType::Yoyo && (lastLoop_ % 2) == 1;
        if (TargetAlive())
            ApplyAt(wasBackwards ? 0.0 : 1.0, Evaluate(ease, wasBackwards ? 0.0f : 1.0f),
                    lastLoop_);
        // A long frame may cross several runs, and each gets its call. The last run's call comes
        // with completion below, so 3 loops make 3 calls.
        for (int i = lastLoop_; i < loop && !killed_; ++i) Fire(onStepComplete);
        if (killed_) return;
        if (loopType == LoopType::Restart) ResetForReplay();
        lastLoop_ = loop;
    }
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    // The epsilon above can round the loop up and leave p just below 0, hence the clamp.
    double position = std::clamp(p, 0.0, 1.0);
    if (backwards) position = 1 - position;
    const float eased = Evaluate(ease, static_cast<float>(position));
    if (TargetAlive()) ApplyAt(position, eased, loop);
    if (killed_) return;
    Fire(onUpdate);
    if (done && !completed_) {
        // Set before the callbacks, so a Kill(true) from one of them does not play the ending
        // again.
        completed_ = true;
        if (loops > 0) Fire(onStepComplete);
        Fire(onComplete);
    }
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_ && !infinite()) Goto(FullDuration());
    // A callback during the jump to the end may have killed the tween already; returning here
    // keeps onKill from firing twice.
    if (killed_) return;
    killed_ = true;
    Fire(onKill);
}

// ---- Sequence ----

void Sequence::Place(double at, Item item) {
    item.at = at;
    if (item.tween) item.tween->sequenced_ = true;
    // Keep start order; items at the same time keep insertion order.
    auto it = std::upper_bound(items_.begin(), items_.end(), at,
                               [](double a, const Item& i) { return a < i.at; });
    // Worked out before the item is moved into the list, which empties its tween pointer.
    const double end = at + (item.tween ? item.tween->FullDuration() : 0);
    items_.insert(it, std::move(item));
    duration = static_cast<float>(std::max<double>(duration, end));
}

void Sequence::Append(std::shared_ptr<Tween> t) {
    if (!t) return;
    // Join reads this. Append A (1 s) and B (2 s), then join C: A is at 0, B and C are at 1, and
    // the duration is 3.
    lastAppendAt_ = duration;
    Place(duration, {0, std::move(t), {}, false});
}

void Sequence::Join(std::shared_ptr<Tween> t) {
    if (t) Place(lastAppendAt_, {0, std::move(t), {}, false});
}

void Sequence::Insert(float at, std::shared_ptr<Tween> t) {
    if (t) Place(at, {0, std::move(t), {}, false});
}

void Sequence::AppendInterval(float seconds) {
    // Only the end moves, so a Join after an interval still pairs with the last appended tween,
    // not with the gap.
    duration += std::max(0.0f, seconds);
}

void Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (Item& i : items_) i.at += seconds;
    lastAppendAt_ += seconds;
    duration += seconds;
}

void Sequence::AppendCallback(std::function<void()> callback) {
    Place(duration, {0, nullptr, std::move(callback), false});
}

void Sequence::InsertCallback(float at, std::function<void()> callback) {
    Place(at, {0, nullptr, std::move(callback), false});
}

void Sequence::Rewind() {
    // Latest first, so the earliest item's start value is the one left.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        // A time of -1 lies before the start, so Goto shows the start values and clears the
        // completed state. started_ stays set, so the captured start values are reused.
        if (it->tween && it->tween->started_) it->tween->Goto(-1);
    }
    position_ = 0;
}

void Sequence::ResetForReplay() {
    Rewind();
}

void Sequence::Apply(float eased, int) {
    MoveTo(static_cast<double>(eased) * duration);
}

void Sequence::ApplyAt(double position, float eased, int) {
    // For a linear ease the double position is used, which spares the item times a rounding to
    // float.
    MoveTo((ease == Ease::Linear ? position : static_cast<double>(eased)) * duration);
}

void Sequence::MoveTo(double target) {
    // Keep the shared pointer: a callback may kill or release this sequence.
    auto self = shared_from_this();
    if (target >= position_) {
        for (size_t i = 0; i < items_.size() && !killed(); ++i) {
            Item& item = items_[i];
            // Items are sorted by start time, so none after this one is due yet.
            if (item.at > target + kEpsilon) break;
            if (item.tween) {
                // A finished item still gets later times, which applies its end values again;
                // completed_ keeps its onComplete from repeating.
                if (!item.tween->completed_ || item.tween->elapsed_ < target - item.at)
                    item.tween->Goto(std::max(0.0, target - item.at));
            } else if (!item.fired) {
                item.fired = true;
                Fire(item.callback);
            }
        }
    } else {
        // Playing backwards (yoyo): later items go back first.
        for (size_t i = items_.size(); i-- > 0 && !killed();) {
            Item& item = items_[i];
            // Callbacks are passed over on the way back and stay marked as fired; Rewind is what
            // arms them again.
            if (!item.tween || !item.tween->started_) continue;
            item.tween->completed_ = false;
            // Negative for an item that starts after the target: one at 1 with target 0.4 gets
            // -0.6 and shows its start values.
            item.tween->Goto(target - item.at);
        }
    }
    position_ = target;
}

}  // namespace engine
