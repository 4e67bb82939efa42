/*
 * Ends a lost game, with extra steps for the ranking mode. Other modes only show the goals and
 * play the fail sound. A ranking game picks a face and sound from the score, then runs
 * FinishAction, which locks the buttons, sends a new best if there is one and unlocks them. Both
 * ways out go through PuzzleExits.
 */
#include "puzzle/screen/Popup_puzzleFail.h"

#include <memory>

#include "data/GameConstant.h"
#include "data/RankInfo.h"
#include "data/user/UserState.h"
#include "layout/Resources.h"
#include "puzzle/GameScript.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/screen/PopupParts.h"
#include "puzzle/screen/PuzzleExits.h"
#include "routine/Scheduler.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"

namespace qx {
namespace {

// Without a profile the best counts as 0, so any positive score then gives at least face 1.
int ProfileBest() { return MyProfile::myProfile ? MyProfile::myProfile->highScore : 0; }
int CurrentScore() { return GameScript::gs ? GameScript::gs->currScore() : 0; }

}  // namespace

using popup_parts::At;

int Popup_puzzleFail::RankEndCharNumber(bool newBest, int score, int best) {
    if (newBest) return 2;
    // Doubling the score avoids the rounding of best / 2, and the wider type keeps it from
    // overflowing. With a best of 100, a score of 51 gives 102 > 100 and so 1, while 50 gives 0.
    return static_cast<long long>(score) * 2 > best ? 1 : 0;
}

void Popup_puzzleFail::InitPopup() {
    text_puzzleLevel_ = At<engine::Text>(gameObject(), "Box/Layout/Text_puzzleLevel");
    goals_ = At<GameUI_Goal>(gameObject(), "Box/Layout/Goals");
    btn_playAgain_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_playAgain");
    btn_giveUp_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_giveUp");
    text_timeRemain_ = At<engine::Text>(gameObject(), "Box/Layout/Text_timeRemain");
    char_ = At<engine::Image>(gameObject(), "Box/top/char");
    popup_parts::SetText(text_puzzleLevel_, "GAME OVER");
    if (auto* goals = goals_.get()) goals->InitGoal(kPanelFail);
    popup_parts::OnClick(btn_playAgain_, *this,
                         [this] { OnClick_playAgain(PuzzleExits::CurrentTypeNum()); });
    popup_parts::OnClick(btn_giveUp_, *this, [this] { GoHome(); });
    if (auto* remain = text_timeRemain_.get()) remain->gameObject().SetActive(false);
}

void Popup_puzzleFail::OpenPopup() {
    if (auto* goals = goals_.get()) goals->SetGoal();
    EventHandler& hub = EventHandler::Get();
    const bool ranking = PuzzleExits::CurrentTypeNum() == GameConstant::TYPENUM_CLASSIC;
    if (auto* face = char_.get()) face->gameObject().SetActive(ranking);
    if (!ranking) {
        hub.playSFX.Raise(SFX::puzzleFail);
        return;
    }
    // Worked out before FinishAction starts, because storing the new best clears the flag read
    // here.
    const int n = RankEndCharNumber(UserState::highScoreUpdated, CurrentScore(), ProfileBest());
    if (auto* face = char_.get())
        face->sprite = engine::Resources::LoadSprite(kRankEndChar + std::to_string(n));
    hub.playSFX.Raise(n == 2 ? SFX::puzzleClear : n == 1 ? SFX::playContinue : SFX::puzzleFail);
    engine::StartRoutine(this, FinishAction());
}

void Popup_puzzleFail::SetButtons(bool interactable) {
    popup_parts::SetInteractable(btn_playAgain_, interactable);
    popup_parts::SetInteractable(btn_giveUp_, interactable);
}

engine::Routine Popup_puzzleFail::FinishAction() {
    SetButtons(false);
    // The save is awaited so that the player can't leave while the score is on its way. A failed
    // save still reaches ActivateBtns, so the buttons come back either way.
    if (UserState::highScoreUpdated) co_await SaveHighScore();
    co_await ActivateBtns();
}

engine::Routine Popup_puzzleFail::SaveHighScore() {
    auto result = std::make_shared<PuzzleExits::SaveResult>();
    co_await PuzzleExits::SaveHighScore(CurrentScore(), result);
    // Only Failed offers a retry; an answer the server gave without a valid user record ends here
    // quietly.
    if (*result != PuzzleExits::SaveResult::Failed) co_return;
    // The retry may be chosen after the popup is gone, so the callback holds a Ref and checks it.
    // It restarts FinishAction, which locks the buttons again and rereads the new-best flag.
    engine::Ref<Popup_puzzleFail> self(this);
    EventHandler::Get().onNetworkError.Raise(kSaveFailed, 1, [self] {
        if (auto* popup = self.get()) engine::StartRoutine(popup, popup->FinishAction());
    });
}

engine::Routine Popup_puzzleFail::ActivateBtns() {
    SetButtons(true);
    co_return;
}

void Popup_puzzleFail::OnClick_playAgain(int typeNum) { PuzzleExits::PlayAgain(typeNum); }

void Popup_puzzleFail::GoHome() {
    PuzzleExits::FinishAdCycle();
    // Stops a second press while the scene change is under way.
    popup_parts::SetInteractable(btn_giveUp_, false);
    PuzzleExits::GoBack(PuzzleExits::CurrentTypeNum());
}

void Popup_puzzleFail::ClosePopup() { PuzzleExits::FinishAdCycle(); }

}  // namespace qx
