/*
 * Drives the linked-account popup through a password change. Awake finds the parts and hides the
 * password row; the first button reveals the row and swaps itself for the confirm button.
 * Confirming checks the password locally, then a routine sends it and reports the answer. Success
 * closes and destroys the popup, while a refusal leaves it open for another try.
 */
#include <memory>

#include "core/GameObject.h"
#include "meta/settings/CloudForm.h"
#include "meta/settings/CloudPopups.h"
#include "net/ServerAPIManager.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// A missing object or one without a button is passed over silently, so callers may hand in lookup
// results unchecked.
void OnClick(engine::GameObject* o, engine::Component& owner, std::function<void()> action) {
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr)
        button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

void Cloud2PopScript::Awake() {
    engine::GameObject& root = gameObject();
    if (engine::GameObject* o = root.FindChild("Text_id")) ID = o->GetComponent<engine::Text>();
    PW = root.FindChild("Row_pw");
    change = root.FindChild("Btn_change");
    change2 = root.FindChild("Btn_change2");
    if (engine::GameObject* o = root.FindChild("Input_pw")) PW2 = o->GetComponent<engine::InputField>();
    if (PW) PW->SetActive(false);
    if (change2) change2->SetActive(false);
    OnClick(change.get(), *this, [this] { f_setPwChange(); });
    OnClick(change2.get(), *this, [this] { f_changePw(); });
    OnClick(root.FindChild("Btn_exit"), *this, [this] { f_exit(); });
}

void Cloud2PopScript::SetId(const std::string& cloudId) {
    if (ID) ID->SetText("아이디 : " + cloudId);
}

void Cloud2PopScript::f_setPwChange() {
    if (PW) PW->SetActive(true);
    if (change2) change2->SetActive(true);
    if (change) change->SetActive(false);
}

void Cloud2PopScript::f_changePw() {
    const std::string pw = PW2 ? PW2->text() : "";
    // A password that breaks the rule is refused here, before a request is made.
    if (auto refused = CloudForm::CheckPassword(pw)) {
        EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), *refused);
        return;
    }
    // Further taps are ignored while a request is under way; sending_ is cleared when its answer
    // arrives.
    if (sending_) return;
    engine::StartRoutine(this, ChangePassword(pw));
}

// The password is taken by value because the routine can outlive the caller's local string; a
// reference would dangle after the first wait.
engine::Routine Cloud2PopScript::ChangePassword(std::string pw) {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    sending_ = true;
    // Shared ownership lets the request and this routine both hold the reply across the wait.
    auto reply = std::make_shared<PlainReply>();
    co_await sam->UpdateCloudInfo_pw(std::move(pw), reply);
    sending_ = false;
    // The message outlives the popup: it stands on the popup's parent.
    engine::GameObject* parent = gameObject().parent();
    EventHandler::Get().onSet_simpleTextPop.Raise(
        parent, reply->ok ? std::string(CloudForm::PW_CHANGED) : CloudForm::RefusalMessage(*reply));
    // This comes last because f_exit destroys the object the lines above still use.
    if (reply->ok) f_exit();
}

void Cloud2PopScript::f_exit() {
    if (auto* popup = gameObject().GetComponent<Popup_Cloud_2>())
        if (popup->isShown()) popup->ClosePopup();
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace qx
