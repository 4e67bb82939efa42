/*
 * Connects a simple lobby screen to the game by looking its parts up by name. Start ties the mode
 * buttons to scene changes, prepares the login popup and fills the labels from the user record;
 * Update passes the back key on. A named part that is absent is skipped, so a layout may leave
 * some out.
 */
#include "app/LobbyPlaceholder.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "input/Input.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// The action is a plain function pointer, so it can carry no state; a handler that needs some
// subscribes directly, as the account button does.
void OnClick(engine::GameObject& root, const char* name, void (*action)()) {
    engine::GameObject* o = root.FindChild(name);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.Subscribe(root, action);
}

void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    engine::GameObject* o = root.FindChild(name);
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

// Falls back to TYPE_PLACE_QX while no current place is known, so callers always get a type.
int LobbyPlaceholder::placeType() const {
    auto place = TotalInfo::GetCurrPlaceInfo();
    return place ? place->type : GameConstant::TYPE_PLACE_QX;
}

void LobbyPlaceholder::Start() {
    OnClick(gameObject(), "Btn_rank", &SceneHandler::LoadScene_puzzle_rank);
    OnClick(gameObject(), "Btn_stage", &SceneHandler::LoadScene_puzzle_place);
    OnClick(gameObject(), "Btn_normalMode", &SceneHandler::LoadScene_currPlace);
    if (engine::GameObject* o = gameObject().FindChild("Popup_login"))
        if (auto* popup = o->GetComponent<Popup_Login>()) {
            // The popup is set up before a button can open it. The click handler keeps it as a
            // plain pointer, so the popup has to live as long as that subscription.
            popup->InitPopup(kLoginPopupId, 1);
            if (auto* open = gameObject().FindChild("Btn_account"))
                if (auto* button = open->GetComponent<engine::Button>())
                    button->onClick.Subscribe(*this, [popup] { popup->OpenPopup(); });
        }
    ShowUser();
}

void LobbyPlaceholder::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// Copies the record's values into the labels once per call; later changes to the record show only
// after another call. Without a user record the labels keep the layout's text.
void LobbyPlaceholder::ShowUser() {
    const UserInfo* user = UserInfo::userInfo.get();
    if (!user) return;
    // A new Korean player has no nickname until they choose one.
    SetText(gameObject(), "Text_nickname", user->_nickname.empty() ? "새로운 플레이어" : user->_nickname);
    SetText(gameObject(), "Counter_heart/Text_count", std::to_string(user->heartNum));
    SetText(gameObject(), "Counter_coin/Text_count", std::to_string(user->coinNum));
    SetText(gameObject(), "Counter_ticket/Text_count", std::to_string(user->rankTicketNum));
    SetText(gameObject(), "Text_best", "최고 점수 " + std::to_string(user->highScore) + "점");
}

}  // namespace qx
