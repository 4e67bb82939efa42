/*
 * Adds the start and stage buttons to the base lobby and writes the player's puzzle level on the
 * start button. The base setup runs first, and the level text comes last because its label is
 * found on the start button along the way.
 */
#include "meta/lobby/Lobby_VJ.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/user/UserInfo.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

int Lobby_VJ::placeType() const { return GameConstant::TYPE_PLACE_VJ; }

void Lobby_VJ::InitLobby() {
    LobbyBase::InitLobby();
    btn_gameStart = FindButton("Btn_gameStart");
    btn_stage = FindButton("Btn_stage");
    if (btn_gameStart) {
        txt_level = btn_gameStart->gameObject().GetComponentInChildren<engine::Text>(true);
        btn_gameStart->onClick.Subscribe(*this, [] { SceneHandler::LoadScene_puzzle_place(); });
    }
    if (btn_stage) btn_stage->onClick.Subscribe(*this, [] { SceneHandler::LoadScene_PlaceList(); });
    ShowNewContents();
    SetLevelText();
}

void Lobby_VJ::SetLevelText() {
    const UserInfo* user = UserInfo::userInfo.get();
    // Level 12 reads "lv12"; without a label or a user the text stays as it is.
    if (txt_level && user) txt_level->SetText("lv" + std::to_string(user->placePuzzleLevel));
}

}  // namespace qx
