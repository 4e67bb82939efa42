#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
}

namespace qx {

// The counter strip of the puzzle screen: the heart counter "HUD_heart" for
// stage games, the rank-ticket counter "HUD_rankTicket" for ranking games.
// While a game runs the strip itself stays hidden in this version.
class HUD_UserState : public engine::Component {
  public:
    void SetActiveState(int typeNum);

  protected:
    void Start() override;

  private:
    void FindParts();

    engine::Ref<engine::GameObject> heart_;
    engine::Ref<engine::GameObject> rankTicket_;
    bool found_ = false;
};

}  // namespace qx
