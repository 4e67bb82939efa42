/*
 * Gives callers a weak, chainable grip on a tween. TweenOps is a base that takes its derived class
 * as parameter: it asks that class for tween(), locks the weak pointer for the length of one call
 * and returns the derived type, so a chain on a SequenceHandle can mix shared settings with Append
 * or Join. Handles keep nothing alive; a tween lives through the manager's list or a sequence's
 * items.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "tween/Tween.h"

namespace engine {

// Chainable settings on a tween that may already be gone: every call checks,
// so a handle kept after its tween ended is harmless.
template <class Self>
class TweenOps {
  public:
    Self& SetEase(Ease e) {
        return Set([&](Tween& t) { t.ease = e; });
    }
    Self& SetDelay(float seconds) {
        return Set([&](Tween& t) { t.delay = seconds; });
    }
    // Writes both fields, so a later call with the count alone sets the loop type back to Restart.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](Tween& t) { t.loops = loops, t.loopType = type; });
    }
    // Runs on unscaled time (keeps going while the game is paused).
    Self& SetUpdate(bool ignoreTimeScale) {
        return Set([&](Tween& t) { t.ignoreTimeScale = ignoreTimeScale; });
    }
    // Replaces the callback set before instead of adding to it, as do the other callback setters.
    // The function is moved out only if the tween still exists.
    Self& OnStart(std::function<void()> f) {
        return Set([&](Tween& t) { t.onStart = std::move(f); });
    }
    Self& OnUpdate(std::function<void()> f) {
        return Set([&](Tween& t) { t.onUpdate = std::move(f); });
    }
    Self& OnStepComplete(std::function<void()> f) {
        return Set([&](Tween& t) { t.onStepComplete = std::move(f); });
    }
    Self& OnComplete(std::function<void()> f) {
        return Set([&](Tween& t) { t.onComplete = std::move(f); });
    }
    Self& OnKill(std::function<void()> f) {
        return Set([&](Tween& t) { t.onKill = std::move(f); });
    }
    Self& Pause() {
        return Set([](Tween& t) { t.paused = true; });
    }
    // Only lifts a pause; it does not revive a killed or completed tween.
    Self& Play() {
        return Set([](Tween& t) { t.paused = false; });
    }

    // The locked pointer lasts through the call, so the tween stays valid even if a callback makes
    // its owner drop it meanwhile.
    void Kill(bool complete = false) const {
        if (auto t = self().tween()) t->Kill(complete);
    }
    void Complete() const { Kill(true); }
    // Existence is not enough: a killed or completed tween can stay in the manager's list until
    // the end of the next Update. A paused tween still counts as active.
    bool IsActive() const {
        auto t = self().tween();
        return t && !t->killed() && !t->completed() && !t->TargetGone();
    }
    // The dereference relies on IsActive having returned false for a null tween. A tween still
    // waiting out its delay counts as playing.
    bool IsPlaying() const {
        auto t = self().tween();
        return IsActive() && !t->paused;
    }
    // Length of one loop, without delay or repeats; 0 when the tween is gone.
    float Duration() const {
        auto t = self().tween();
        return t ? t->duration : 0;
    }

  private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    // Runs `fn` before returning, which is why the setters' lambdas may capture their parameters
    // by reference.
    template <class Fn>
    Self& Set(Fn&& fn) {
        if (auto t = self().tween()) fn(*t);
        return static_cast<Self&>(*this);
    }
};

class TweenHandle : public TweenOps<TweenHandle> {
  public:
    TweenHandle() = default;
    // The strong reference ends with this constructor, so the tween must already be stored
    // elsewhere or it is destroyed at once.
    explicit TweenHandle(std::shared_ptr<Tween> t) : tween_(std::move(t)) {}
    std::shared_ptr<Tween> tween() const { return tween_.lock(); }
    // Tells only whether the tween object still exists; use IsActive to ask whether it can still
    // run.
    explicit operator bool() const { return !tween_.expired(); }

  private:
    std::weak_ptr<Tween> tween_;
};

class SequenceHandle : public TweenOps<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Sequence> s) : sequence_(std::move(s)) {}
    std::shared_ptr<Tween> tween() const { return sequence_.lock(); }
    // Lets a sequence be passed wherever a TweenHandle is taken, so one can be nested in another
    // with Append, Join or Insert.
    operator TweenHandle() const { return TweenHandle(sequence_.lock()); }

    SequenceHandle& Append(const TweenHandle& t) {
        return With([&](Sequence& s) { s.Append(t.tween()); });
    }
    SequenceHandle& Join(const TweenHandle& t) {
        return With([&](Sequence& s) { s.Join(t.tween()); });
    }
    SequenceHandle& Insert(float at, const TweenHandle& t) {
        return With([&](Sequence& s) { s.Insert(at, t.tween()); });
    }
    SequenceHandle& AppendInterval(float seconds) {
        return With([&](Sequence& s) { s.AppendInterval(seconds); });
    }
    SequenceHandle& PrependInterval(float seconds) {
        return With([&](Sequence& s) { s.PrependInterval(seconds); });
    }
    SequenceHandle& AppendCallback(std::function<void()> f) {
        return With([&](Sequence& s) { s.AppendCallback(std::move(f)); });
    }
    SequenceHandle& InsertCallback(float at, std::function<void()> f) {
        return With([&](Sequence& s) { s.InsertCallback(at, std::move(f)); });
    }

  private:
    // Counterpart of Set for operations that only a Sequence has; the pointer below keeps the
    // concrete type, so no downcast is needed.
    template <class Fn>
    SequenceHandle& With(Fn&& fn) {
        if (auto s = sequence_.lock()) fn(*s);
        return *this;
    }
    std::weak_ptr<Sequence> sequence_;
};

}  // namespace engine
