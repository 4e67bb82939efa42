/*
 * Runs the confirmation dialog: SetPopup picks the description and the action for a mission mode,
 * OpenPopup shows the dialog, and OK runs the action before closing. InitPopup has to come first,
 * since it finds the texts and subscribes the button. Showing and hiding are both reported to
 * PopupWatch under the object's name.
 */
#include "popup/Popup_Ok.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "data/user/UserInfoHandler.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

void GrantOneHeart() {
    ItemInfo heart;
    // The returned id is compared as well, so an entry for another item is not granted as the
    // heart. Without a match, a default ItemInfo carrying only the heart's id is used.
    if (ItemInfoManager::iim)
        if (auto info = ItemInfoManager::iim->GetItemInfo(GameConstant::ITEMID_HEART_1);
            info && info->itemId == GameConstant::ITEMID_HEART_1)
            heart = *info;
    heart.itemId = GameConstant::ITEMID_HEART_1;
    UserInfoHandler::GetItem(heart, 1);
}

}  // namespace

void Popup_Ok::InitPopup() {
    engine::GameObject& self = gameObject();
    t_box = self.Find("Background");
    text_title = self.FindComponent<engine::Text>("Background/top/Text_title");
    text_description = self.FindComponent<engine::Text>("Background/Text_description");
    btn_ok = self.FindComponent<engine::Button>("Background/Btn_ok");
    if (btn_ok) btn_ok->onClick.Subscribe(*this, [this] { OnClick_ok(); });
}

void Popup_Ok::OpenPopup() {
    gameObject().SetActive(true);
    PopupWatch::Report(gameObject().name(), true);
}

void Popup_Ok::ClosePopup() {
    gameObject().SetActive(false);
    PopupWatch::Report(gameObject().name(), false);
}

// For any other mode only the title changes; the description and `action` keep their earlier
// values.
void Popup_Ok::SetPopup(int mode) {
    if (text_title) text_title->SetText("미션 성공!");
    if (mode == GameConstant::MISSION_MODE_PUZZLE_CONTINUE_WEBGL) {
        if (text_description) text_description->SetText("퍼즐을 이어합니다.");
        action = [] { EventHandler::Get().onClick_continueGameButton.Raise(); };
    } else if (mode == GameConstant::MISSION_MODE_PUZZLE_START_WEBGL) {
        // The heart is granted while the dialog is being prepared, not on OK, so each call in this
        // mode grants one.
        GrantOneHeart();
        if (text_description) text_description->SetText("퍼즐을 플레이합니다.");
        action = [] {
            if (replayPuzzle) replayPuzzle();
        };
    }
}

void Popup_Ok::OpenPopup_inviteMission() {
    if (text_title) text_title->SetText("초대 성공!");
    if (text_description) text_description->SetText("친구가 앱을 설치하면\n보상을 받을 수 있습니다!");
    OpenPopup();
}

void Popup_Ok::OnClick_ok() {
    if (action) action();
    // This may already close this dialog through the canvas's popup_ok. The call below covers a
    // dialog without a canvas, and PopupWatch ignores the repeated report.
    if (SuperCanvas::superCanvas) SuperCanvas::superCanvas->CloseAllPopup();
    ClosePopup();
}

}  // namespace qx
