/*
 * Builds the ready-made tweens. A maker wraps a property in a getter and a setter, puts them in a
 * ValueTween (one end value) or a KeyframeTween (a list of keys), sets duration and target, and
 * registers the result with TweenManager, which owns it from then on. The lambdas hold raw
 * pointers, so they rely on the target link, which stops a tween once its object is destroyed.
 * Punch and shake compute their keys up front, and shakes draw from one shared generator.
 */
#include "tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/GameObject.h"
#include "render/SpriteRenderer.h"
#include "tween/TweenManager.h"
#include "tween/ValueTween.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace engine {
namespace {

// `target` is what is animated, `object` the game object it sits on; both are stored so that Kill
// works with either. A negative duration becomes 0. Add receives a copy of the pointer, so moving
// the other one into the weak handle does not destroy the tween.
template <class T>
TweenHandle Start(const Object& target, const GameObject& object, std::shared_ptr<T> tween,
                  float duration) {
    tween->duration = std::max(0.0f, duration);
    tween->SetTarget(&target, &object);
    TweenManager::Get().Add(tween);
    return TweenHandle(std::move(tween));
}

// Passes the getter on instead of reading the value now, so the start can be taken when the tween
// really begins, after a delay or an earlier item of a sequence.
template <class T, class Get, class Set>
TweenHandle MakeValue(const Object& target, const GameObject& object, Get get, Set set, T to,
                      float duration) {
    return Start(target, object, std::make_shared<ValueTween<T>>(get, set, to), duration);
}

// A deterministic generator, so shakes repeat from run to run (snapshots, tests).
float Random01() {
    // Shared by all shakes, so the numbers one shake gets depend on how many were made before it.
    static unsigned state = 0x2545F491u;
    // Unsigned overflow wraps by definition, which the generator relies on. The shift keeps the
    // upper 24 of 32 bits; a float holds 24 bits exactly, so the result stays below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

// Number of keys, rounded down: 10 per second over 0.5 s gives 5, over 0.125 s gives 1, raised to
// 2. The minimum keeps the divisor n - 1 in the callers above zero.
int SwingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Offsets that alternate in direction and shrink evenly. With n = 5 and elasticity 0.5 the factors
// on `punch` are 1, -0.375, 0.5, -0.125 and a final 0: decay runs 1, 0.75, 0.5, 0.25 and odd keys
// are also scaled by -elasticity.
std::vector<Vec3> PunchKeys(Vec3 punch, float duration, int vibrato, float elasticity) {
    const int n = SwingCount(duration, vibrato);
    std::vector<Vec3> keys;
    for (int i = 0; i < n - 1; ++i) {
        const float decay = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        const float sign = (i % 2 == 0) ? 1.0f : -elasticity;
        keys.push_back(punch * (decay * sign));
    }
    // The closing zero offset is what brings the property back to its start value.
    keys.push_back({});
    return keys;
}

// Draws the random directions once, when the tween is made, so a looping shake repeats the same
// keys. With fadeOut and n = 5 the strength factors are 1, 0.75, 0.5, 0.25, then the zero key.
std::vector<Vec3> ShakeKeys(float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    const int n = SwingCount(duration, vibrato);
    std::vector<Vec3> keys;
    float angle = Random01() * 360.0f;
    for (int i = 0; i < n - 1; ++i) {
        const float decay =
            fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
        // Roughly opposite the last direction, give or take the randomness.
        angle = angle + 180.0f + (Random01() * 2 - 1) * randomness;
        const float r = angle * std::numbers::pi_v<float> / 180.0f;
        // y and z share the sine and so swing together, while x takes the cosine: at 90 degrees,
        // strength {10, 10, 0} and decay 0.5, the offset is about {0, 5, 0}.
        keys.push_back({std::cos(r) * strength.x * decay, std::sin(r) * strength.y * decay,
                        std::sin(r) * strength.z * decay});
    }
    // Added even without fadeOut, so a shake at full strength still ends at rest.
    keys.push_back({});
    return keys;
}

// `offsets` says whether keys are relative to the start value; punch and shake pass true, which is
// why their lists end in zero.
TweenHandle Keyframes(GameObject& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                      std::vector<Vec3> keys, bool offsets, float duration) {
    auto t =
        std::make_shared<KeyframeTween>(std::move(get), std::move(set), std::move(keys), offsets);
    // Replaces the OutQuad default, which would rush the first swings and stretch the last ones.
    t->ease = offsets ? Ease::Linear : Ease::Linear;
    return Start(target, target, t, duration);
}

// Returns an end angle at most half a turn from `from`, possibly outside 0..360. From 350 to 10:
// the difference -340 becomes 20, so the end is 370 and the value runs forward through 360. From
// 10 to 370 the remainder is 0 and nothing turns.
float ShortestAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

}  // namespace

TweenHandle Tweens::Scale(GameObject& o, float to, float d) {
    return Scale(o, Vec3{to, to, to}, d);
}

TweenHandle Tweens::Scale(GameObject& o, Vec3 to, float d) {
    GameObject* p = &o;
    return MakeValue<Vec3>(
        o, o, [p] { return p->transform().localScale; },
        [p](Vec3 v) { p->transform().localScale = v; }, to, d);
}

// Writes a world position at each step, so a parent that moves meanwhile does not carry the object
// along.
TweenHandle Tweens::Move(GameObject& o, Vec3 to, float d) {
    GameObject* p = &o;
    return MakeValue<Vec3>(
        o, o, [p] { return p->transform().position(); },
        [p](Vec3 v) { p->transform().SetPosition(v); }, to, d);
}

TweenHandle Tweens::LocalMove(GameObject& o, Vec3 to, float d) {
    GameObject* p = &o;
    return MakeValue<Vec3>(
        o, o, [p] { return p->transform().localPosition; },
        [p](Vec3 v) { p->transform().localPosition = v; }, to, d);
}

// Touches x alone, so it can run beside LocalMoveY; LocalMove writes all three axes and would
// overwrite both.
TweenHandle Tweens::LocalMoveX(GameObject& o, float to, float d) {
    GameObject* p = &o;
    return MakeValue<float>(
        o, o, [p] { return p->transform().localPosition.x; },
        [p](float v) { p->transform().localPosition.x = v; }, to, d);
}

TweenHandle Tweens::LocalMoveY(GameObject& o, float to, float d) {
    GameObject* p = &o;
    return MakeValue<float>(
        o, o, [p] { return p->transform().localPosition.y; },
        [p](float v) { p->transform().localPosition.y = v; }, to, d);
}

TweenHandle Tweens::Rotate(GameObject& o, float to, float d, RotateMode mode) {
    GameObject* p = &o;
    auto t =
        std::make_shared<ValueTween<float>>([p] { return p->transform().localRotation; },
                                            [p](float v) { p->transform().localRotation = v; }, to);
    // The end depends on the start angle, which is not known yet when the tween is made, so the
    // shortening is left to a hook that gets both. FastBeyond360 sets no hook and keeps `to` as
    // given.
    if (mode == RotateMode::Fast)
        t->adjust = [](float& from, float& end) { end = ShortestAngle(from, end); };
    return Start(o, o, t, d);
}

// Waypoints are absolute world positions, not offsets. The linear ease replaces the default, and a
// later SetEase can still change it.
TweenHandle Tweens::Path(GameObject& o, std::vector<Vec3> points, float d, PathType type) {
    GameObject* p = &o;
    auto t = std::make_shared<KeyframeTween>([p] { return p->transform().position(); },
                                             [p](Vec3 v) { p->transform().SetPosition(v); },
                                             std::move(points), false);
    t->smooth = type == PathType::CatmullRom;
    t->ease = Ease::Linear;
    return Start(o, o, t, d);
}

// The swing count is fixed here from `d`. A zero or negative duration still gives two keys, the
// full punch and the rest.
TweenHandle Tweens::PunchScale(GameObject& o, Vec3 punch, float d, int vibrato, float elasticity) {
    GameObject* p = &o;
    return Keyframes(
        o, [p] { return p->transform().localScale; },
        [p](Vec3 v) { p->transform().localScale = v; }, PunchKeys(punch, d, vibrato, elasticity),
        true, d);
}

TweenHandle Tweens::PunchPosition(GameObject& o, Vec3 punch, float d, int vibrato,
                                  float elasticity) {
    GameObject* p = &o;
    return Keyframes(
        o, [p] { return p->transform().localPosition; },
        [p](Vec3 v) { p->transform().localPosition = v; }, PunchKeys(punch, d, vibrato, elasticity),
        true, d);
}

// Keyframes work on Vec3, so the angle travels in x and the other two components stay 0.
TweenHandle Tweens::PunchRotation(GameObject& o, float punch, float d, int vibrato,
                                  float elasticity) {
    GameObject* p = &o;
    return Keyframes(
        o,
        [p] {
            return Vec3{p->transform().localRotation, 0, 0};
        },
        [p](Vec3 v) { p->transform().localRotation = v.x; },
        PunchKeys({punch, 0, 0}, d, vibrato, elasticity), true, d);
}

// The keys are offsets around the position the tween starts from, so the object returns there and
// not to a fixed point.
TweenHandle Tweens::ShakePosition(GameObject& o, float d, Vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    GameObject* p = &o;
    return Keyframes(
        o, [p] { return p->transform().localPosition; },
        [p](Vec3 v) { p->transform().localPosition = v; },
        ShakeKeys(d, strength, vibrato, randomness, fadeOut), true, d);
}

TweenHandle Tweens::ShakeScale(GameObject& o, float d, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    GameObject* p = &o;
    return Keyframes(
        o, [p] { return p->transform().localScale; },
        [p](Vec3 v) { p->transform().localScale = v; },
        ShakeKeys(d, strength, vibrato, randomness, fadeOut), true, d);
}

// The RectTransform is the target and its game object the second key, so Tweens::Kill finds the
// tween through either one.
TweenHandle Tweens::AnchorPos(RectTransform& r, Vec2 to, float d) {
    RectTransform* p = &r;
    return MakeValue<Vec2>(
        r, r.gameObject(), [p] { return p->anchoredPosition(); },
        [p](Vec2 v) { p->SetAnchoredPosition(v); }, to, d);
}

// Reads the current y at each write instead of keeping a copy, so AnchorPosX and AnchorPosY can
// run together without undoing each other.
TweenHandle Tweens::AnchorPosX(RectTransform& r, float to, float d) {
    RectTransform* p = &r;
    return MakeValue<float>(
        r, r.gameObject(), [p] { return p->anchoredPosition().x; },
        [p](float v) {
            p->SetAnchoredPosition({v, p->anchoredPosition().y});
        },
        to, d);
}

TweenHandle Tweens::AnchorPosY(RectTransform& r, float to, float d) {
    RectTransform* p = &r;
    return MakeValue<float>(
        r, r.gameObject(), [p] { return p->anchoredPosition().y; },
        [p](float v) {
            p->SetAnchoredPosition({p->anchoredPosition().x, v});
        },
        to, d);
}

TweenHandle Tweens::SizeDelta(RectTransform& r, Vec2 to, float d) {
    RectTransform* p = &r;
    return MakeValue<Vec2>(
        r, r.gameObject(), [p] { return p->sizeDelta(); }, [p](Vec2 v) { p->SetSizeDelta(v); }, to,
        d);
}

// Changes alpha only and leaves red, green and blue to other code.
TweenHandle Tweens::Fade(Graphic& g, float to, float d) {
    Graphic* p = &g;
    return MakeValue<float>(
        g, g.gameObject(), [p] { return p->color.a; }, [p](float v) { p->color.a = v; }, to, d);
}

TweenHandle Tweens::Fade(CanvasGroup& g, float to, float d) {
    CanvasGroup* p = &g;
    return MakeValue<float>(
        g, g.gameObject(), [p] { return p->alpha; }, [p](float v) { p->alpha = v; }, to, d);
}

TweenHandle Tweens::Fade(SpriteRenderer& s, float to, float d) {
    SpriteRenderer* p = &s;
    return MakeValue<float>(
        s, s.gameObject(), [p] { return p->color.a; }, [p](float v) { p->color.a = v; }, to, d);
}

// Writes the whole colour including alpha. Running beside a Fade on the same Graphic, both set
// alpha in each step and the one created later wins.
TweenHandle Tweens::ColorTo(Graphic& g, Color to, float d) {
    Graphic* p = &g;
    return MakeValue<Color>(
        g, g.gameObject(), [p] { return p->color; }, [p](Color c) { p->color = c; }, to, d);
}

TweenHandle Tweens::ColorTo(SpriteRenderer& s, Color to, float d) {
    SpriteRenderer* p = &s;
    return MakeValue<Color>(
        s, s.gameObject(), [p] { return p->color; }, [p](Color c) { p->color = c; }, to, d);
}

TweenHandle Tweens::FillAmount(Image& i, float to, float d) {
    Image* p = &i;
    return MakeValue<float>(
        i, i.gameObject(), [p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, to,
        d);
}

// Does not go through Start because `owner` may be null. The cast gives null for a null owner or a
// component, so a tween owned by a component is registered under that component alone, without its
// game object.
TweenHandle Tweens::To(const Object* owner, std::function<float()> get,
                       std::function<void(float)> set, float to, float d) {
    auto t = std::make_shared<ValueTween<float>>(std::move(get), std::move(set), to);
    t->duration = std::max(0.0f, d);
    t->SetTarget(owner, dynamic_cast<const GameObject*>(owner));
    TweenManager::Get().Add(t);
    return TweenHandle(std::move(t));
}

// The class name is qualified because inside this function plain `Sequence` means the method. The
// sequence is registered while still empty; items are added through the returned handle, best in
// the same chain, before the next Update reaches it.
SequenceHandle Tweens::Sequence(const Object* owner) {
    auto s = std::make_shared<engine::Sequence>();
    s->SetTarget(owner, dynamic_cast<const GameObject*>(owner));
    TweenManager::Get().Add(s);
    return SequenceHandle(std::move(s));
}

// Reaches root tweens only; children of a sequence end with the sequence that holds them.
int Tweens::Kill(const Object& target, bool complete) {
    return TweenManager::Get().Kill(&target, complete);
}

}  // namespace engine
