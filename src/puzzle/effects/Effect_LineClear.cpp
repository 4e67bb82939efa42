/*
 * Plays the flash of one cleared line. After Awake has found the parts, InitEffect scales and
 * tints them, starts the stars and builds one sequence for the beam, whose last callback destroys
 * the object.
 */
#include "puzzle/effects/Effect_LineClear.h"

#include "core/GameObject.h"
#include "fx/ParticleEmitter.h"
#include "puzzle/InGameResources.h"
#include "puzzle/effects/EffectColors.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

namespace qx {

void Effect_LineClear::Awake() {
    line_ = gameObject().FindComponent<engine::Image>("LineEffect_animation");
    star_ = gameObject().FindComponent<engine::ParticleEmitter>("LineEffect_particle1");
}

void Effect_LineClear::InitEffect(int color, float size) {
    transform().localScale = {size, size, 1};
    const engine::Color tint = EffectColor(InGameResources::COLOR_LINECLEAR,
                                           InGameResources::COLOR_LINECLEAR_default, color);
    if (auto* star = star_.get()) {
        // The stars grow with the size but never start from nothing: a size of 7 gives a scale of
        // 90.
        const float starScale = size * 10 + 20;
        star->transform().localScale = {starScale, starScale, 1};
        // A touch of white keeps the stars bright on the dark board.
        const engine::Color bright{tint.r + (1 - tint.r) * 0.35f, tint.g + (1 - tint.g) * 0.35f,
                                   tint.b + (1 - tint.b) * 0.35f, star->startColor.a};
        star->startColor = bright;
        star->endColor = {tint.r, tint.g, tint.b, star->endColor.a};
        star->Play();
    }
    engine::Image* line = line_.get();
    if (!line) {
        // The beam's sequence is what removes the object, so without a beam it has to go here.
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    engine::GameObject& beam = line->gameObject();
    line->color = {tint.r, tint.g, tint.b, kStartAlpha};
    const float thickness = beam.transform().localScale.y;
    // Zero width with the thickness kept, so that the first step opens the beam along its length.
    beam.transform().localScale = {0, thickness, 1};
    // The whole animation is made now, so that playing it makes nothing.
    auto sequence = engine::Tweens::Sequence(&gameObject());
    sequence.Append(engine::Tweens::Scale(beam, engine::Vec3{40, 5, 1}, kOpenTime));
    sequence.Append(engine::Tweens::Scale(beam, engine::Vec3{40, 6, 1}, kSettleTime));
    // Inserted at 0 to run beside the two scale steps; 0.25 + 0.55 = 0.8 s equals kFadeTime, so
    // the beam is fully clear when the callback runs.
    sequence.Insert(0, engine::Tweens::Fade(*line, 0, kFadeTime));
    engine::GameObject* self = &gameObject();
    sequence.AppendCallback([self] { engine::GameObject::Destroy(self); });
}

}  // namespace qx
