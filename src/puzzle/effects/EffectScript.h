#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace qx {

// A general colour effect: its star particle takes one of `colors`, its
// animation is told the colour number ("Color"), and it is removed 0.8 s
// after it is switched on.
class EffectScript : public engine::Component {
  public:
    static constexpr float kLifetime = 0.8f;

    std::vector<engine::Color> colors;

    void EffectOn(int color, float size);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::ParticleEmitter> star_;
    engine::Ref<engine::Animator> animation_;
    bool on_ = false;
    float age_ = 0;
};

}  // namespace qx
