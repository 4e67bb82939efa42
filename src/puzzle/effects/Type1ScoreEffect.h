#pragma once

#include <string>

#include "core/Object.h"
#include "puzzle/effects/FlyingEffect.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qx {

class GameScript;

// A removed target block's icon flying to its kind's image on the goal bar.
// Only its arrival counts the target (`onFinish_scoreEffect_1`); each icon
// holds the game's `isAnimating` until it lands (AnimationHold.h), so the end
// check waits for the last one, whichever that is.
class Type1ScoreEffect : public FlyingEffect {
  public:
    static constexpr float kMoveFactor = 0.001f;

    int targetType = 0;
    bool isLastEffect = false;
    std::string TargetEffect;  // the burst made where it lands (a template path)

    // Icons in flight in the running scene.
    static int inFlight() { return inFlight_; }
    static void ResetForTest() { inFlight_ = 0; }

    void InitEffect(int targetType, float delay, bool isLastEffect);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnArrive() override;

  private:
    void Land();  // gives back its hold, once

    static inline int inFlight_ = 0;
    engine::Ref<engine::Image> sprite_;
    bool counted_ = false;
};

}  // namespace qx
