#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace qx {

// An icon that pops up where it was made and then flies to a destination:
// it scales to 2 in 0.2 and to 0.8 in 0.1, waits, then spins (a full turn
// every 0.3), moves there with smoothstep easing in distance x `moveFactor`
// seconds while shrinking to 0.5 in distance x 0.0005, and arrives. Positions
// are in the parent's space (the effect layer's, i.e. world units).
class FlyingEffect : public engine::Component {
  public:
    static constexpr float kPopTime = 0.3f;
    static constexpr float kSpinTurn = 0.3f;
    static constexpr float kShrinkFactor = 0.0005f;

    // Starts the flight to `destination` after the pop and `wait` seconds.
    void Fly(engine::Vec3 destination, float wait, float moveFactor);
    bool arrived() const { return arrived_; }
    // Seconds from the start to the arrival.
    float flightEnd() const { return kPopTime + wait_ + moveTime_; }

  protected:
    void Update() override;
    // Runs once on arrival; the object is removed right after.
    virtual void OnArrive() = 0;

  private:
    void Move(float t);

    engine::Vec3 from_{};
    engine::Vec3 to_{};
    float wait_ = 0;
    float moveTime_ = 0;
    float shrinkTime_ = 0;
    float age_ = 0;
    bool flying_ = false;
    bool arrived_ = false;
};

}  // namespace qx
