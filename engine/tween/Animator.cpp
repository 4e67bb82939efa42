/*
 * Turns named states into tween sequences on the animator's object and the objects its steps name.
 * Triggers, integer values, showing the object and Reset all lead to Play, which stops the running
 * sequence, builds a new one from the state's steps and may chain to a further state on
 * completion. An object's pose is saved in rest_ before its first step is built, and Restore
 * writes the poses back on Reset and on hiding. Only one sequence is held at a time, so Stop comes
 * before building or restoring.
 */
#include "tween/Animator.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace engine {
namespace {

// A CanvasGroup wins over a Graphic. Fade in MakeTween and Restore choose in the same order, so
// the alpha saved is the one animated and put back.
float AlphaOf(GameObject& o) {
    if (auto* g = o.GetComponent<CanvasGroup>()) return g->alpha;
    if (auto* gr = o.GetComponent<Graphic>()) return gr->color.a;
    return 1;
}

}  // namespace

void Animator::RememberRest(GameObject& o) {
    // The first pose is kept: on a later Play the object may be halfway through a tween, and
    // saving it again would make that the pose to return to.
    for (const Rest& r : rest_)
        if (r.object == &o) return;
    const Transform& t = o.transform();
    auto* graphic = o.GetComponent<Graphic>();
    auto* rt = RectTransform::Of(o);
    rest_.push_back({&o, t.localScale, t.localPosition, t.localRotation, AlphaOf(o),
                     graphic ? graphic->color : Color{1, 1, 1, 1},
                     rt ? rt->anchoredPosition() : Vec2{}});
}

void Animator::OnEnable() {
    if (!entryState.empty()) Play(entryState);
}

void Animator::OnDisable() {
    Stop();
    Restore();
}

GameObject* Animator::TargetOf(const Step& step) {
    return step.target.empty() ? &gameObject() : gameObject().Find(step.target);
}

bool Animator::SetTrigger(const std::string& name) {
    auto it = triggers.find(name);
    // An entry in `triggers` goes before a state of the same name.
    if (Play(it == triggers.end() ? name : it->second)) return true;
    Log::Warning("Animator on " + gameObject().name() + " has no trigger or state \"" + name +
                 "\"");
    return false;
}

void Animator::SetInteger(const std::string& name, int value) {
    integers_[name] = value;
    auto param = integerStates.find(name);
    if (param == integerStates.end()) return;
    auto state = param->second.find(value);
    // A state that has played to its end is still current_, so setting the same value again does
    // not replay it. A value without a state leaves the present one playing.
    if (state != param->second.end() && state->second != current_) Play(state->second);
}

int Animator::GetInteger(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

bool Animator::Play(const std::string& name) {
    auto it = states.find(name);
    // Checked before Stop, so an unknown name leaves the playing state undisturbed.
    if (it == states.end()) return false;
    Stop();
    current_ = name;
    const State& state = it->second;
    if (state.steps.empty()) return true;
    sequence_ = Tweens::Sequence(this);
    for (const Step& step : state.steps) {
        GameObject* target = TargetOf(step);
        if (!target) {
            Log::Warning("Animator on " + gameObject().name() + ": state " + name +
                         " animates a missing object \"" + step.target + "\"");
            continue;
        }
        RememberRest(*target);
        // If A lasts 0.2 s and B has delay 0.1 and lasts 0.3 s, A starts at 0, B at 0.3, and the
        // sequence ends at 0.6. A joined step ignores its delay.
        if (step.delay > 0 && !step.join) sequence_.AppendInterval(step.delay);
        TweenHandle tween = MakeTween(step, *target);
        // Empty when the object lacks the component the step animates; a delay added above stays
        // in the sequence.
        if (!tween) continue;
        if (step.join)
            sequence_.Join(tween);
        else
            sequence_.Append(tween);
    }
    if (state.loop) {
        // Endless, so a looping state does not complete and its `then` is not used.
        sequence_.SetLoops(-1);
    } else if (!state.then.empty()) {
        const std::string next = state.then;
        sequence_.OnComplete([this, next] { Play(next); });
    }
    return true;
}

void Animator::Stop() {
    // Killing without completing leaves the values where they are and does not fire OnComplete, so
    // no `then` state follows.
    sequence_.Kill(false);
    sequence_ = {};
}

void Animator::Reset() {
    // Stopping comes first, or the old sequence could write over the restored pose. The integer
    // parameters keep their values.
    Stop();
    Restore();
    current_.clear();
    if (!entryState.empty()) Play(entryState);
}

void Animator::Restore() {
    for (const Rest& r : rest_) {
        Transform& t = r.object->transform();
        t.localScale = r.scale;
        t.localPosition = r.position;
        t.localRotation = r.rotation;
        if (auto* rt = RectTransform::Of(*r.object)) rt->SetAnchoredPosition(r.anchored);
        if (auto* g = r.object->GetComponent<CanvasGroup>()) {
            g->alpha = r.alpha;
        } else if (auto* gr = r.object->GetComponent<Graphic>()) {
            gr->color = r.color;
        }
    }
}

TweenHandle Animator::MakeTween(const Step& s, GameObject& o) {
    using Kind = TweenAnimation::Kind;
    TweenHandle t;
    switch (s.kind) {
        case Kind::Scale:
            t = Tweens::Scale(o, s.to, s.duration);
            break;
        case Kind::LocalMove:
            t = Tweens::LocalMove(o, s.to, s.duration);
            break;
        case Kind::AnchorPos:
            if (auto* rt = RectTransform::Of(o)) t = Tweens::AnchorPos(*rt, {s.to.x, s.to.y}, s.duration);
            break;
        case Kind::Rotate:
            t = Tweens::Rotate(o, s.to.x, s.duration, RotateMode::FastBeyond360);
            break;
        case Kind::Fade:
            if (auto* g = o.GetComponent<CanvasGroup>())
                t = Tweens::Fade(*g, s.to.x, s.duration);
            else if (auto* gr = o.GetComponent<Graphic>())
                t = Tweens::Fade(*gr, s.to.x, s.duration);
            break;
        case Kind::Color:
            if (auto* gr = o.GetComponent<Graphic>()) t = Tweens::ColorTo(*gr, s.toColor, s.duration);
            break;
        case Kind::PunchScale:
            // Punch and shake return early, so the step's ease is not applied to them.
            return Tweens::PunchScale(o, s.to, s.duration, s.vibrato, s.elasticity);
        case Kind::ShakePosition:
            return Tweens::ShakePosition(o, s.duration, s.to, s.vibrato);
    }
    t.SetEase(s.ease);
    return t;
}

}  // namespace engine
