/*
 * Shows the result of a won game and holds the player there until its buttons are released.
 * InitPopup binds the widgets and settles what depends on the game type and place; OpenPopup then
 * fills in the goals and locks both buttons. They stay locked until EnableButtons is called from
 * outside, after which a click leaves through PuzzleExits.
 */
#include "puzzle/screen/Popup_puzzleClear.h"

#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserState.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/screen/PopupParts.h"
#include "puzzle/screen/PuzzleExits.h"
#include "ui/EventHandler.h"

namespace qx {

using popup_parts::At;

void Popup_puzzleClear::InitPopup() {
    btn_nextLevel_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_nextLevel");
    btn_goHome_ = At<engine::Button>(gameObject(), "Box/Layout/Btn_goHome");
    reward_ = gameObject().Find("Box/Layout/Reward");
    image_emphasis_ = gameObject().Find("Box/Layout/Reward/Image_emphasis");
    goals_ = At<GameUI_Goal>(gameObject(), "Box/Goals");
    popup_parts::OnClick(btn_nextLevel_, *this, [this] { ReloadScene(); });
    popup_parts::OnClick(btn_goHome_, *this, [this] { GoHome(); });
    if (PuzzleExits::CurrentTypeNum() == GameConstant::TYPENUM_TUTORIAL) {
        // Hidden, not just disabled, because EnableButtons sets interactability without looking at
        // the game type.
        if (auto* next = btn_nextLevel_.get()) next->gameObject().SetActive(false);
        popup_parts::SetInteractable(btn_goHome_, false);
    }
    auto place = TotalInfo::GetCurrPlaceInfo();
    if (place && place->type == GameConstant::TYPE_PLACE_QX)
        if (auto* reward = reward_.get()) reward->SetActive(false);
    if (auto* goals = goals_.get()) goals->InitGoal(kPanelClear);
}

void Popup_puzzleClear::OpenPopup() {
    if (auto* goals = goals_.get()) goals->SetGoal();
    if (auto* emphasis = image_emphasis_.get()) emphasis->SetActive(UserState::IsPuzzleAllClear());
    // Both buttons wait for the advert between games.
    popup_parts::SetInteractable(btn_nextLevel_, false);
    popup_parts::SetInteractable(btn_goHome_, false);
    // SoundManager answers this event with the clear sound, so none is raised here, unlike in the
    // fail popup.
    EventHandler::Get().onOpen_clearPopup.Raise();
}

void Popup_puzzleClear::EnableButtons() {
    // The next level is offered only while neither the place nor the whole puzzle set is cleared;
    // going home stays possible either way.
    popup_parts::SetInteractable(btn_nextLevel_,
                                 !UserState::IsPlacePuzzleClear() && !UserState::IsPuzzleAllClear());
    popup_parts::SetInteractable(btn_goHome_, true);
}

void Popup_puzzleClear::ReloadScene() { PuzzleExits::PlayAgain(PuzzleExits::CurrentTypeNum()); }

void Popup_puzzleClear::GoHome() { PuzzleExits::GoBack(PuzzleExits::CurrentTypeNum()); }

}  // namespace qx
