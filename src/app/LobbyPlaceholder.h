#pragma once

#include "popup/PopupBase.h"
#include "popup/PopupHost.h"

namespace qx {

// The account login popup of the lobby.
class Popup_Login final : public Popup_Lobby {};

// The lobby until its screen is built: the player's name and counters,
// buttons into the ranking game and the current stage puzzle, and the login
// popup that restores a cloud account. The back key closes the popup on top,
// then asks whether to quit.
class LobbyPlaceholder : public LobbyPopupHost {
  public:
    static constexpr int kLoginPopupId = 20;
    // The lobby of whichever place is current.
    int placeType() const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowUser();
};

}  // namespace qx
