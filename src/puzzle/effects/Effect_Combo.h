#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace qx {

// The combo banner: the word "Text_comboText" and the number
// "Text_comboCount" (with its glow "Text_comboCountGlow" and the outline
// copies under "Outline") pop in, hold and shrink away; "ComboParticle"
// bursts beside the number. Removed after 1.2 seconds.
class Effect_Combo : public engine::Component {
  public:
    static constexpr float kLifetime = 1.2f;
    static constexpr float kParticleDelay = 0.15f;

    // The x range the banner stays in (board cells 1 and 6), set before Init.
    float minX = -1e9f, maxX = 1e9f;

    void InitComboEffect(int comboCount, int colorNum);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void PopWord(engine::GameObject& word);
    void PopCount(engine::GameObject& count);

    engine::Ref<engine::Text> word_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::Text> glow_;
    engine::Ref<engine::ParticleEmitter> particle_;
    std::vector<engine::Ref<engine::Text>> outlines_;
    float age_ = 0;
    bool particlePlayed_ = false;
};

}  // namespace qx
