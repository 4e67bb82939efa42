#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Image;
class ParticleEmitter;
}  // namespace engine

namespace qx {

// The flash along one cleared line: a burst of stars ("LineEffect_particle1")
// and a beam ("LineEffect_animation") that opens from the middle, thickens
// and fades; the effect removes itself when the beam is done.
class Effect_LineClear : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.8f;
    static constexpr float kOpenTime = 0.25f;
    static constexpr float kSettleTime = 0.55f;
    static constexpr float kStartAlpha = 0.7f;

    // colour: the dropped piece's colour 1..7; size: the screen ratio.
    void InitEffect(int color, float size);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Image> line_;
    engine::Ref<engine::ParticleEmitter> star_;
};

}  // namespace qx
