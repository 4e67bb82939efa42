#pragma once

#include <map>
#include <memory>
#include <string>

#include "meta/lobby/LobbyBase.h"

namespace qx {

struct PlaceInfo;

// The lobby of this version: the normal mode (the current place, with the
// time its schedule has left), the ranking mode and the store in a column,
// the partner mall, and the welcome reward of an invited new user.
class Lobby_QX : public LobbyBase {
  public:
    static constexpr const char* kNewUserNews = "NewUser";
    static constexpr float kCompactHeightFactor = 0.75f;
    static constexpr float kCompactFontSize = 52;
    static constexpr float kCompactStep = 150;

    engine::Ref<engine::Button> btn_normalMode;
    engine::SequenceHandle seq_mall;

    int placeType() const override;
    void InitLobby() override;
    void ShowNewContents() override;
    engine::Routine SetByNews();
    engine::Routine SetAdventureModeTimeRemain();
    void SetNormalModeBtn();
    engine::Routine GoToNormalMode();
    static engine::Routine GetReadyForPlace(std::shared_ptr<PlaceInfo> place);
    void OnReceive(int item, int num, const std::string& title);

  private:
    void CompactColumn();
    // The current place's card: its picture, name and cleared puzzles.
    void SetPlaceCard();
};

}  // namespace qx
