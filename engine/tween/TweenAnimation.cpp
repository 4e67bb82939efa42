/*
 * Plays one configured tween on the component's own object and brings the animated property back
 * to a recorded rest value before a new run and when the object is disabled. Awake records the
 * rest values, Play turns the fields into a call on Tweens, and OnDisable stops the run. The
 * handle does not own the tween; TweenManager does. Delay, loops and ease are set through the
 * handle after creation, which is early enough because a new tween first advances in a later step
 * of the manager.
 */
#include "tween/TweenAnimation.h"

#include <memory>

#include "core/GameObject.h"
#include "tween/ValueTween.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace engine {

// Compares by exact, case-sensitive text; an unknown name returns false and leaves `out` as it
// was, so the caller's default survives.
bool TweenAnimation::ParseKind(const std::string& name, Kind& out) {
    static const std::pair<const char*, Kind> kNames[] = {{"scale", Kind::Scale},
                                                          {"localMove", Kind::LocalMove},
                                                          {"anchorPos", Kind::AnchorPos},
                                                          {"rotate", Kind::Rotate},
                                                          {"fade", Kind::Fade},
                                                          {"color", Kind::Color},
                                                          {"punchScale", Kind::PunchScale},
                                                          {"shakePosition", Kind::ShakePosition}};
    for (const auto& [n, k] : kNames)
        if (name == n) return out = k, true;
    return false;
}

// Records these values whatever the kind is, because Restore and Play choose by the kind set when
// they are called. It has to run before a tween writes to the object, or a half-animated value
// would become the rest value.
void TweenAnimation::Awake() {
    Transform& t = transform();
    restScale_ = t.localScale;
    restPosition_ = t.localPosition;
    restRotation_ = t.localRotation;
    // A CanvasGroup wins over a Graphic here, in Restore and in Play. The three must agree, or the
    // alpha of one component would be written to the other.
    if (auto* g = gameObject().GetComponent<CanvasGroup>())
        restAlpha_ = g->alpha;
    else if (auto* gr = gameObject().GetComponent<Graphic>())
        restAlpha_ = gr->color.a;
    if (auto* rt = RectTransform::Of(gameObject())) restAnchored_ = rt->anchoredPosition();
}

void TweenAnimation::OnEnable() {
    if (playOnEnable) Play();
}

// A kill without completing leaves the property wherever the last step put it, so Restore follows;
// otherwise an object hidden halfway would come back half-animated.
void TweenAnimation::OnDisable() {
    handle_.Kill(false);
    Restore();
}

// Writes just the property of the current kind, so values that other code gave to the remaining
// properties are kept.
void TweenAnimation::Restore() {
    Transform& t = transform();
    switch (kind) {
        case Kind::Scale:
        case Kind::PunchScale:
            t.localScale = restScale_;
            break;
        case Kind::LocalMove:
        case Kind::ShakePosition:
            t.localPosition = restPosition_;
            break;
        case Kind::Rotate:
            t.localRotation = restRotation_;
            break;
        case Kind::AnchorPos:
            if (auto* rt = RectTransform::Of(gameObject())) rt->SetAnchoredPosition(restAnchored_);
            break;
        case Kind::Fade:
            if (auto* g = gameObject().GetComponent<CanvasGroup>())
                g->alpha = restAlpha_;
            else if (auto* gr = gameObject().GetComponent<Graphic>())
                gr->color.a = restAlpha_;
            break;
        case Kind::Color:
            break;
    }
}

// The old tween is killed before Restore so that it cannot write again, and Restore runs before
// the new one is made so that repeated punches or shakes build on the rest value and not on a
// leftover offset. `from` is written to the object itself, so it already shows during the delay.
void TweenAnimation::Play() {
    handle_.Kill(false);
    Restore();
    GameObject& o = gameObject();
    switch (kind) {
        case Kind::Scale:
            if (hasFrom) o.transform().localScale = from;
            handle_ = Tweens::Scale(o, to, duration);
            break;
        case Kind::LocalMove:
            if (hasFrom) o.transform().localPosition = from;
            // A relative move counts from the rest position, not from `from`: with rest x 100 and
            // to.x 50 it ends at 150, even if `from` starts it at 0.
            handle_ = Tweens::LocalMove(o, relative ? restPosition_ + to : to, duration);
            break;
        case Kind::AnchorPos:
            if (auto* rt = RectTransform::Of(o)) {
                if (hasFrom) rt->SetAnchoredPosition({from.x, from.y});
                const Vec2 end = relative ? restAnchored_ + Vec2{to.x, to.y} : Vec2{to.x, to.y};
                handle_ = Tweens::AnchorPos(*rt, end, duration);
            }
            break;
        case Kind::Rotate:
            if (hasFrom) o.transform().localRotation = from.x;
            // FastBeyond360 keeps the full difference: a relative 360 from a rest angle of 30 ends
            // at 390, one whole turn, where Fast would reduce it to no turn.
            handle_ = Tweens::Rotate(o, relative ? restRotation_ + to.x : to.x, duration,
                                     RotateMode::FastBeyond360);
            break;
        case Kind::Fade:
            if (auto* g = o.GetComponent<CanvasGroup>()) {
                if (hasFrom) g->alpha = from.x;
                handle_ = Tweens::Fade(*g, to.x, duration);
            } else if (auto* gr = o.GetComponent<Graphic>()) {
                if (hasFrom) gr->color.a = from.x;
                handle_ = Tweens::Fade(*gr, to.x, duration);
            }
            break;
        case Kind::Color:
            if (auto* gr = o.GetComponent<Graphic>())
                handle_ = Tweens::ColorTo(*gr, toColor, duration);
            break;
        case Kind::PunchScale:
            handle_ = Tweens::PunchScale(o, to, duration, vibrato, elasticity);
            break;
        case Kind::ShakePosition:
            handle_ = Tweens::ShakePosition(o, duration, to, vibrato);
            break;
    }
    // If the kind's component was missing, the handle is empty or still refers to the killed
    // tween, and these settings start nothing.
    handle_.SetDelay(delay).SetLoops(loops, loopType);
    // Punch and shake keep the linear ease that Tweens gave them, since their keys already hold
    // the fading; `ease` is ignored for them.
    if (kind != Kind::PunchScale && kind != Kind::ShakePosition) handle_.SetEase(ease);
}

}  // namespace engine
