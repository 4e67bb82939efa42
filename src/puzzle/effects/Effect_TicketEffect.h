#pragma once

#include "puzzle/effects/FlyingEffect.h"

namespace qx {

// A coin flying from the pointer to the screen's coin counter; the player
// gets the coin when it lands.
class Effect_TicketEffect : public FlyingEffect {
  public:
    static constexpr float kMoveFactor = 0.0015f;

    void InitEffect(float delay);

  protected:
    void OnArrive() override;
};

}  // namespace qx
