#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "tween/Ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

// A timed change: a delay, then `loops` runs of `duration` (-1 loops: endless),
// eased. Concrete tweens say what a progress of 0..1 means (a scale, a colour,
// the children of a sequence). The timeline is absolute: Goto(t) puts the tween
// where it is t seconds after it began, so leftover time of a step carries over
// and long chains do not drift by a frame per step.
//
// A tween belongs to its target: once the target object is destroyed the tween
// stops without calling anything.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    bool paused = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    void SetTarget(const Object* target, const GameObject* targetObject);
    const Object* target() const { return target_; }
    const GameObject* targetObject() const { return targetObject_; }
    bool TargetGone() const { return hasTarget_ && targetToken_.expired(); }

    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool sequenced() const { return sequenced_; }
    double elapsed() const { return elapsed_; }
    bool infinite() const { return loops < 0; }
    // delay + loops * duration (a very large number for endless tweens).
    double FullDuration() const;

    // Advances by dt (the manager calls it on root tweens).
    void Advance(double dt);
    // Puts the tween at time t since it began (t < 0: before it, values reset
    // to the start if it had started).
    void Goto(double t);
    // Ends now: with `complete` it first jumps to its end state.
    void Kill(bool complete);

  protected:
    // First time the delay is over: read the start values.
    virtual void Capture() {}
    // Shows progress `eased` (0..1, ease applied) within loop `loopIndex`.
    virtual void Apply(float eased, int loopIndex) = 0;
    // The same with the unrounded linear position as well; sequences use it so
    // that long timelines keep their precision.
    virtual void ApplyAt(double position, float eased, int loopIndex) {
        (void)position, Apply(eased, loopIndex);
    }
    // Restarts a finished tween's bookkeeping (sequences rewinding their children).
    virtual void ResetForReplay() {}

    bool TargetAlive() const { return !hasTarget_ || !targetToken_.expired(); }
    void Fire(const std::function<void()>& callback);

  private:
    friend class Sequence;

    const Object* target_ = nullptr;
    const GameObject* targetObject_ = nullptr;
    LivenessToken targetToken_;
    bool hasTarget_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool sequenced_ = false;
    int lastLoop_ = 0;
    double elapsed_ = 0;
};

// Tweens and callbacks placed on one timeline. Append puts an item after
// everything so far, Join at the start of the last appended item, Insert at a
// given time; intervals add empty time. Children run in start order each step,
// so a chain of tweens on one property hands its value from one to the next.
class Sequence final : public Tween {
  public:
    Sequence() { ease = Ease::Linear; }

    void Append(std::shared_ptr<Tween> t);
    void Join(std::shared_ptr<Tween> t);
    void Insert(float at, std::shared_ptr<Tween> t);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

  protected:
    void Apply(float eased, int loopIndex) override;
    void ApplyAt(double position, float eased, int loopIndex) override;
    void ResetForReplay() override;

  private:
    struct Item {
        double at = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(double at, Item item);
    void Rewind();
    void MoveTo(double target);

    std::vector<Item> items_;
    double lastAppendAt_ = 0;
    double position_ = 0;
};

}  // namespace engine
