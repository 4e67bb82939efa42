/*
 * Plays a one-shot effect that EffectOn colours, sizes and starts, after which Update ages it and
 * destroys its object at the end of its lifetime.
 */
#include "puzzle/effects/EffectScript.h"

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "fx/ParticleEmitter.h"
#include "tween/Animator.h"

namespace qx {

void EffectScript::Awake() {
    star_ = gameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
    animation_ = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void EffectScript::EffectOn(int color, float size) {
    if (auto* star = star_.get(); star && color >= 0 && color < static_cast<int>(colors.size())) {
        const engine::Color c = colors[static_cast<size_t>(color)];
        star->startColor = c;
        // Same colour with zero alpha, so the particles fade without changing hue.
        star->endColor = {c.r, c.g, c.b, 0};
        star->Play();
    }
    if (auto* animation = animation_.get()) animation->SetInteger("Color", color);
    transform().localScale = {size, size, 1};
    if (gameObject().childCount() > 0) {
        // The child's scale grows with the size but from a fixed base: size 1 gives 30, size 2
        // gives 40.
        const float child = size * 10 + 20;
        gameObject().GetChild(0)->transform().localScale = {child, child, 1};
    }
    on_ = true;
    // Calling EffectOn again restarts the full lifetime.
    age_ = 0;
}

void EffectScript::Update() {
    if (!on_) return;
    age_ += engine::Runtime::Current().time().deltaTime();
    if (age_ >= kLifetime) engine::GameObject::Destroy(&gameObject());
}

}  // namespace qx
