/*
 * Connects the showcase buttons to their handlers through member pointers and passes the Escape
 * key to the inherited OnBackKey. The popup is opened by looking up kPopupId in the inherited
 * popups, while the error and the toast are only raised as events for their subscribers to act on.
 */
#include "main/showcase/ShowcaseScreen.h"

#include "core/GameObject.h"
#include "input/Input.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

namespace qx {

void ShowcaseScreen::Awake() {
    HomePopupHost::Awake();
    if (engine::GameObject* o = gameObject().FindChild("Popup_setting"))
        if (auto* popup = o->GetComponent<ShowcasePopup>()) popup->InitPopup(kPopupId, 1);
    OnButton("Btn_open", &ShowcaseScreen::OpenPopup);
    OnButton("Btn_error", &ShowcaseScreen::RaiseError);
    OnButton("Btn_toast", &ShowcaseScreen::FloatToast);
}

void ShowcaseScreen::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void ShowcaseScreen::OnButton(const char* name, void (ShowcaseScreen::*action)()) {
    engine::GameObject* o = gameObject().FindChild(name);
    // A missing object or button is skipped, so the screen still starts without it.
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.Subscribe(*this, [this, action] { (this->*action)(); });
}

void ShowcaseScreen::OpenPopup() {
    auto it = popups.find(kPopupId);
    if (it != popups.end() && it->second) it->second->OpenPopup();
}

void ShowcaseScreen::RaiseError() {
    // The callback is the retry; here it just floats the toast.
    EventHandler::Get().onNetworkError.Raise("쇼케이스 연결 확인", 1, [this] { FloatToast(); });
}

void ShowcaseScreen::FloatToast() {
    EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), "저장했습니다!");
}

}  // namespace qx
