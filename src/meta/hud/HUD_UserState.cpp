/*
 * Switches on the rank-ticket counter for the classic type and the heart counter for other types,
 * while hiding the strip that holds them.
 */
#include "meta/hud/HUD_UserState.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "puzzle/GameScript.h"

namespace qx {

void HUD_UserState::Start() {
    if (GameScript::gs) SetActiveState(GameScript::gs->currPuzzleInfo().type);
}

// SetActiveState may be called before Start, so the children are looked up on first use.
void HUD_UserState::FindParts() {
    if (found_) return;
    heart_ = gameObject().Find("HUD_heart");
    rankTicket_ = gameObject().Find("HUD_rankTicket");
    found_ = true;
}

void HUD_UserState::SetActiveState(int typeNum) {
    FindParts();
    gameObject().SetActive(false);
    const bool ranking = typeNum == GameConstant::TYPENUM_CLASSIC;
    if (heart_) heart_->SetActive(!ranking);
    if (rankTicket_) rankTicket_->SetActive(ranking);
}

}  // namespace qx
