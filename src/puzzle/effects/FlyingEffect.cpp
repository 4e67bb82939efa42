/*
 * Moves an icon in a straight line to a destination and removes it there. Fly notes the route and
 * derives the times from its length; Update does nothing before that call, then spins, shrinks and
 * moves the icon.
 */
#include "puzzle/effects/FlyingEffect.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/ExFunctions.h"

namespace qx {

void FlyingEffect::Fly(engine::Vec3 destination, float wait, float moveFactor) {
    from_ = transform().localPosition;
    to_ = destination;
    wait_ = std::max(0.0f, wait);
    const float dx = to_.x - from_.x, dy = to_.y - from_.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Longer ways take longer: at a factor of 0.0015, a distance of 200 takes 0.3 s to fly and 0.1
    // s to shrink.
    moveTime_ = distance * moveFactor;
    shrinkTime_ = distance * kShrinkFactor;
    flying_ = true;
    engine::GameObject& self = gameObject();
    auto pop = engine::Tweens::Sequence(&self);
    pop.Append(engine::Tweens::Scale(self, 2.0f, 0.2f));
    pop.Append(engine::Tweens::Scale(self, 0.8f, 0.1f));
}

void FlyingEffect::Update() {
    if (!flying_ || arrived_) return;
    age_ += engine::Runtime::Current().time().deltaTime();
    const float t = age_ - kPopTime - wait_;
    // Until the pop and the wait are over the scale belongs to the pop sequence.
    if (t < 0) return;
    transform().localRotation = std::fmod(t / kSpinTurn, 1.0f) * 360.0f;
    if (shrinkTime_ > 0 && t <= shrinkTime_) {
        const float s = 0.8f + (0.5f - 0.8f) * ExFunctions::SmoothStep(t, shrinkTime_);
        transform().localScale = {s, s, 1};
    }
    Move(t);
}

void FlyingEffect::Move(float t) {
    if (t < moveTime_) {
        const float s = ExFunctions::SmoothStep(t, moveTime_);
        transform().localPosition = {from_.x + (to_.x - from_.x) * s,
                                     from_.y + (to_.y - from_.y) * s, from_.z};
        return;
    }
    transform().localPosition = to_;
    // Update returns early on this flag, so OnArrive cannot run a second time.
    arrived_ = true;
    OnArrive();
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace qx
