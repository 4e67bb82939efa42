#pragma once

#include "core/Component.h"

namespace qx {

// The one object that lives for the whole run and keeps the game going while
// the app is in the background; a second copy removes itself.
class GameManager : public engine::Component {
  public:
    static inline GameManager* gameManager = nullptr;
    static void ResetForTest() { gameManager = nullptr; }

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qx
