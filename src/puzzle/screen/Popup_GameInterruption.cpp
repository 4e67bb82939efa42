/*
 * Handles the three ways out of a paused game. Continuing only closes the popup, while playing
 * again and giving up pass through SaveHighScore, which sends a new ranking best when there is one
 * and then runs the exit it was given. The exits themselves are carried out by PuzzleExits.
 */
#include "puzzle/screen/Popup_GameInterruption.h"

#include <memory>

#include "data/GameConstant.h"
#include "data/user/UserState.h"
#include "puzzle/GameScript.h"
#include "puzzle/screen/GameUI.h"
#include "puzzle/screen/PopupParts.h"
#include "puzzle/screen/PuzzleExits.h"
#include "routine/Scheduler.h"

namespace qx {

using popup_parts::At;

void Popup_GameInterruption::InitPopup_custom() {
    btn_gameContinue_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_gameContinue");
    btn_playAgain_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_playAgain");
    btn_giveUp_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_giveUp");
    popup_parts::OnClick(btn_gameContinue_, *this, [this] { OnClick_btn_gameContinue(); });
    popup_parts::OnClick(btn_playAgain_, *this, [this] { OnClick_btn_playAgain(); });
    popup_parts::OnClick(btn_giveUp_, *this, [this] { OnClick_btn_giveUp(); });
}

void Popup_GameInterruption::OnClick_btn_gameContinue() {
    // With GameUI as host, closing goes through its popup name; any other host gets a plain close.
    if (auto* ui = dynamic_cast<GameUI*>(host()))
        ui->ClosePopup("gameInterruption");
    else
        ClosePopup();
}

void Popup_GameInterruption::OnClick_btn_playAgain() {
    const int typeNum = PuzzleExits::CurrentTypeNum();
    if (!PuzzleExits::CanPlayAgain(typeNum)) {
        // An empty action means the routine only saves; PlayAgain is called right away without
        // waiting for it.
        engine::StartRoutine(this, SaveHighScore({}));
        PuzzleExits::PlayAgain(typeNum);  // raises the ticket lack
        return;
    }
    engine::StartRoutine(this, SaveHighScore([typeNum] { PuzzleExits::PlayAgain(typeNum); }));
}

void Popup_GameInterruption::OnClick_btn_giveUp() {
    // A second tap must not start another save and another exit.
    popup_parts::SetInteractable(btn_giveUp_, false);
    const int typeNum = PuzzleExits::CurrentTypeNum();
    engine::StartRoutine(this, SaveHighScore([typeNum] { PuzzleExits::GoBack(typeNum); }));
}

engine::Routine Popup_GameInterruption::SaveHighScore(std::function<void()> action) {
    if (PuzzleExits::CurrentTypeNum() == GameConstant::TYPENUM_CLASSIC && UserState::highScoreUpdated) {
        auto result = std::make_shared<PuzzleExits::SaveResult>();
        const int score = GameScript::gs ? GameScript::gs->currScore() : 0;
        co_await PuzzleExits::SaveHighScore(score, result);
        if (*result != PuzzleExits::SaveResult::Saved) UserState::highScoreUpdated = false;
    }
    // Runs after the send has finished, whatever its result, and also when there was nothing to
    // send.
    if (action) action();
}

}  // namespace qx
