#pragma once

#include "core/Component.h"

namespace qx {

// Removes its object: `DestroyThis()` for the end of a one-shot animation, or
// by itself `lifetime` seconds after it starts (0: only when asked).
class SelfDestroy : public engine::Component {
  public:
    float lifetime = 0;
    void DestroyThis();

  protected:
    void Update() override;

  private:
    float age_ = 0;
};

}  // namespace qx
