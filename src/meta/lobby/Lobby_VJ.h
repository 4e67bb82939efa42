#pragma once

#include "meta/lobby/LobbyBase.h"

namespace engine {
class Text;
}

namespace qx {

// The lobby of the VJ game type, which this version does not ship: its start
// button plays the current place's next puzzle and its stage button opens
// the place list.
class Lobby_VJ : public LobbyBase {
  public:
    engine::Ref<engine::Button> btn_gameStart, btn_stage;
    engine::Ref<engine::Text> txt_level;

    int placeType() const override;
    void InitLobby() override;
    void SetLevelText();
};

}  // namespace qx
