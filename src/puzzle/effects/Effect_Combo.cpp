/*
 * Plays the combo banner and removes it. Awake finds the parts, InitComboEffect clamps the
 * position, fills and colours the texts and starts their scale sequences, and Update fires the
 * particle once and destroys the object at kLifetime. The sequences run apart from age_, so the
 * step durations and kLifetime have to be changed together.
 */
#include "puzzle/effects/Effect_Combo.h"

#include <algorithm>
#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "fx/ParticleEmitter.h"
#include "puzzle/InGameResources.h"
#include "puzzle/effects/EffectColors.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/Text.h"

namespace qx {
namespace {

constexpr float kStartScale = 0.1f;

struct ScaleStep {
    float to;
    float duration;  // a negative duration is a wait of that length
};

void PlaySteps(engine::GameObject& target, std::initializer_list<ScaleStep> steps) {
    auto sequence = engine::Tweens::Sequence(&target);
    for (const ScaleStep& s : steps) {
        // For a wait `to` is ignored: {0, -0.6f} holds the present scale for 0.6 s and does not
        // shrink to 0.
        if (s.duration < 0)
            sequence.AppendInterval(-s.duration);
        else
            sequence.Append(engine::Tweens::Scale(target, s.to, s.duration));
    }
}

}  // namespace

void Effect_Combo::Awake() {
    word_ = gameObject().FindComponent<engine::Text>("Text_comboText");
    count_ = gameObject().FindComponent<engine::Text>("Text_comboCount");
    glow_ = gameObject().FindComponent<engine::Text>("Text_comboCount/Text_comboCountGlow");
    particle_ = gameObject().FindComponent<engine::ParticleEmitter>("ComboParticle");
    if (engine::GameObject* outline = gameObject().Find("Outline"))
        for (size_t i = 0; i < outline->childCount(); ++i)
            if (auto* text = outline->GetChild(i)->GetComponent<engine::Text>())
                outlines_.emplace_back(text);
}

void Effect_Combo::InitComboEffect(int comboCount, int colorNum) {
    engine::Vec3 at = transform().localPosition;
    // std::clamp needs its low limit first, so the two limits are sorted and may be given in
    // either order: with 90 and -90, an x of 120 becomes 90.
    at.x = std::clamp(at.x, std::min(minX, maxX), std::max(minX, maxX));
    transform().localPosition = at;

    const engine::Color white{1, 1, 1, 1};
    const std::string number = std::to_string(comboCount);
    if (auto* word = word_.get()) {
        word->SetGradient(white, EffectColor(InGameResources::COLOR_COMBO_TEXT_UNDER,
                                             InGameResources::COLOR_COMBO_TEXT_UNDER_default, colorNum));
        word->transform().localScale = {kStartScale, kStartScale, 1};
        PopWord(word->gameObject());
    }
    if (auto* count = count_.get()) {
        count->SetGradient(white, EffectColor(InGameResources::COLOR_COMBO_COUNT_UNDER,
                                              InGameResources::COLOR_COMBO_COUNT_UNDER_default, colorNum));
        count->SetText(number);
        count->transform().localScale = {kStartScale, kStartScale, 1};
        PopCount(count->gameObject());
    }
    // The glow lies under the count in the hierarchy and takes its scale from there, so it gets
    // the number but no sequence of its own.
    if (auto* glow = glow_.get()) glow->SetText(number);
    const engine::Color outlineColour = EffectColor(
        InGameResources::COLOR_COMBO_COUNT_OUTLINE, InGameResources::COLOR_COMBO_COUNT_OUTLINE_default,
        colorNum);
    for (auto& ref : outlines_) {
        engine::Text* outline = ref.get();
        if (!outline) continue;
        outline->gradient = false;
        outline->color = outlineColour;
        outline->SetText(number);
        outline->transform().localScale = {kStartScale, kStartScale, 1};
        PopCount(outline->gameObject());
    }
}

void Effect_Combo::PopWord(engine::GameObject& word) {
    // The steps last 0.2 + 0.1 + 0.6 + 0.1 + 0.2 = 1.2 s, the same as kLifetime.
    PlaySteps(word, {{1.2f, 0.2f}, {1, 0.1f}, {0, -0.6f}, {1.2f, 0.1f}, {0, 0.2f}});
}

void Effect_Combo::PopCount(engine::GameObject& count) {
    // These also add up to 1.2 s (0.3 + 0.1 + 0.5 + 0.1 + 0.2). The outline copies run the same
    // steps as the count, which keeps them lined up with it.
    PlaySteps(count, {{1.8f, 0.3f}, {1, 0.1f}, {0, -0.5f}, {1.2f, 0.1f}, {0, 0.2f}});
}

void Effect_Combo::Update() {
    age_ += engine::Runtime::Current().time().deltaTime();
    if (!particlePlayed_ && age_ >= kParticleDelay) {
        // Set before the parts are checked, so the burst is tried once even if one of them is
        // missing.
        particlePlayed_ = true;
        engine::ParticleEmitter* particle = particle_.get();
        engine::Text* count = count_.get();
        if (particle && count) {
            const engine::Vec3 c = count->transform().localPosition;
            // Half the number's width to the right of the count: at x = 10 with a width of 40, the
            // burst is at x = 30.
            particle->transform().localPosition = {c.x + count->preferredWidth() * 0.5f, c.y + 5, 0};
            particle->Play();
        }
    }
    if (age_ >= kLifetime) engine::GameObject::Destroy(&gameObject());
}

}  // namespace qx
