#pragma once

#include "core/Component.h"

namespace qx {

// The lobby until its screen is built: the player's name and counters, and
// buttons into the ranking game and the current stage puzzle. The back key
// asks whether to quit.
class LobbyPlaceholder : public engine::Component {
  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowUser();
};

}  // namespace qx
