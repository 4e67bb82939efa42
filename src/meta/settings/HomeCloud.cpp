/*
 * Runs the cloud account of the home screen: Start wires two popups to their handlers, which test
 * the typed text locally before CheckID, Link or Restore talks to the server. newIdOk carries the
 * result of an id check over to f_connect and is dropped on every edit of that id. busy_ turns
 * away a new link or restore while one is marked as running. A restore ends in a freshly loaded
 * home, so its success travels in the static restoredJustNow, which Start of the next home reads
 * and clears.
 */
#include "meta/settings/HomeCloud.h"

#include <memory>

#include "core/GameObject.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "layout/SceneLoader.h"
#include "layout/SceneManager.h"
#include "meta/settings/CloudForm.h"
#include "meta/settings/CloudPopups.h"
#include "net/CloudLogin.h"
#include "net/ServerAPIManager.h"
#include "popup/Popup_Connecting.h"
#include "routine/Scheduler.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

// Does nothing when the root, the child or its button is missing, so a layout may leave buttons
// out.
void OnClick(engine::GameObject* root, const char* name, engine::Component& owner,
             std::function<void()> action) {
    engine::GameObject* o = root ? root->FindChild(name) : nullptr;
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr)
        button->onClick.Subscribe(owner, std::move(action));
}

engine::InputField* Input(engine::GameObject* root, const char* name) {
    engine::GameObject* o = root ? root->FindChild(name) : nullptr;
    return o ? o->GetComponent<engine::InputField>() : nullptr;
}

std::string TextOf(const engine::Ref<engine::InputField>& input) {
    return input ? input->text() : std::string();
}

}  // namespace

// Every lookup may come back empty; the handlers therefore test the popups and inputs again before
// use.
void HomeCloud::Start() {
    const UserInfo* user = UserInfo::userInfo.get();
    cloudConnected = user && !user->cloud_id.empty();
    engine::GameObject* home = &gameObject();
    if (engine::GameObject* o = home->FindChild("Popup_cloud1")) {
        cloudPop_1 = o->GetComponent<Popup_Cloud_1>();
        if (cloudPop_1) cloudPop_1->InitPopup(ID_CLOUD_1, 2);
        cloud1_ID = Input(o, "Input_id");
        cloud1_PW = Input(o, "Input_pw");
        // An id approved by the server is approved only as it was typed, so each edit must
        // withdraw the approval.
        if (cloud1_ID) cloud1_ID->onValueChanged.Subscribe(*this, [this](const std::string&) { f_IDchanged(); });
        OnClick(o, "Btn_check", *this, [this] { f_check(); });
        OnClick(o, "Btn_connect", *this, [this] { f_connect(); });
        OnClick(o, "Btn_restore", *this, [this] { f_cloud3Pop(); });
    }
    if (engine::GameObject* o = home->FindChild("Popup_cloud3")) {
        cloudPop_3 = o->GetComponent<Popup_Cloud_3>();
        if (cloudPop_3) cloudPop_3->InitPopup(ID_CLOUD_3, 2);
        cloud3_ID = Input(o, "Input_id");
        cloud3_PW = Input(o, "Input_pw");
        OnClick(o, "Btn_connect3", *this, [this] { f_connect3(); });
    }
    if (engine::GameObject* o = home->FindChild("Popup_connecting")) connecting = o->GetComponent<Popup_Connecting>();
    // The flag is cleared before the greeting, so a later home does not greet the same restore
    // again. This comes last because f_cloudSuccess closes popups found above.
    if (restoredJustNow) {
        restoredJustNow = false;
        f_cloudSuccess();
    }
}

void HomeCloud::ShowMessage(const std::string& text) {
    EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), text);
}

// An account already linked gets a popup made from its template at each call, while the linking
// popup is part of the home and is only opened.
void HomeCloud::f_cloudPop() {
    EventHandler::Get().playSFX.Raise(SFX::PopUp);
    if (!cloudConnected) {
        if (cloudPop_1) cloudPop_1->OpenPopup();
        return;
    }
    engine::GameObject* made = engine::SceneLoader::Instantiate(Cloud2PopScript::TEMPLATE, &gameObject());
    if (!made) return;
    if (auto* popup = made->GetComponent<Popup_Cloud_2>()) {
        popup->InitPopup(ID_CLOUD_2, 2);
        popup->OpenPopup();
    }
    if (auto* script = made->GetComponent<Cloud2PopScript>())
        script->SetId(UserInfo::userInfo ? UserInfo::userInfo->cloud_id : "");
}

void HomeCloud::f_IDchanged() { newIdOk = false; }

void HomeCloud::f_check() {
    const std::string id = TextOf(cloud1_ID);
    if (auto refused = CloudForm::CheckId(id)) {
        ShowMessage(*refused);
        return;
    }
    engine::StartRoutine(this, CheckID(id));
}

// The id is taken by value because the routine outlives the click that started it. The shared
// reply likewise stays valid across the wait.
engine::Routine HomeCloud::CheckID(std::string id) {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    auto reply = std::make_shared<PlainReply>();
    SetBusy(true);
    co_await sam->FindCloudLoginId(id, reply);
    SetBusy(false);
    // The player may type on while the server answers. If "player1" was asked about and the field
    // now reads "player12", the answer is dropped, since it would otherwise approve an id that was
    // not checked.
    if (!reply->ok || TextOf(cloud1_ID) != id) co_return;
    const auto free = CloudForm::ReadIdFree(reply->text);
    if (!free) co_return;
    newIdOk = *free;
    ShowMessage(*free ? CloudForm::ID_FREE : CloudForm::ID_TAKEN);
}

void HomeCloud::f_connect() {
    const std::string id = TextOf(cloud1_ID);
    const std::string pw = TextOf(cloud1_PW);
    if (auto refused = CloudForm::CheckLink(id, pw, newIdOk)) {
        ShowMessage(*refused);
        return;
    }
    // Tested after the rule check, so a broken rule is still explained while another request runs.
    if (busy_) return;
    engine::StartRoutine(this, Link(id, pw));
}

engine::Routine HomeCloud::Link(std::string id, std::string pw) {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    SetBusy(true);
    auto reply = std::make_shared<PlainReply>();
    co_await sam->SaveCloudInfo(id, pw, reply);
    SetBusy(false);
    if (!reply->ok) {
        ShowMessage(CloudForm::RefusalMessage(*reply));
        co_return;
    }
    ShowMessage(CloudForm::LINKED);
    // Set only after the server accepted the link; from here f_cloudPop opens the linked-account
    // popup instead of this one.
    cloudConnected = true;
    if (cloud1_PW) cloud1_PW->SetTextWithoutNotify("");
    f_cloudExit1();
}

void HomeCloud::f_cloud3Pop() {
    EventHandler::Get().playSFX.Raise(SFX::PopUp);
    if (cloudPop_3) cloudPop_3->OpenPopup();
}

void HomeCloud::f_connect3() {
    const std::string id = TextOf(cloud3_ID);
    const std::string pw = TextOf(cloud3_PW);
    if (auto refused = CloudLogin::CheckCredentials(id, pw)) {
        ShowMessage(*refused);
        return;
    }
    if (busy_) return;
    engine::StartRoutine(this, Restore(id, pw));
}

// Expects an id and password that f_connect3 has already checked, as AccessCloud does not test the
// rule itself.
engine::Routine HomeCloud::Restore(std::string id, std::string pw) {
    // A loader installed earlier is kept; this one only fills the gap, because without a loader
    // the login would end with no scene change.
    if (!CloudLogin::loadScene)
        CloudLogin::loadScene = [](const std::string& scene) { engine::SceneManager::LoadScene(scene); };
    // Kept as a copy of the text, since a successful login replaces the current user record.
    const std::string before = UserInfo::userInfo ? UserInfo::userInfo->userId : "";
    CloudLogin::Screen screen;
    // The callbacks hold a Ref and test it, because the home may be gone by the time they run.
    screen.showMessage = [self = engine::Ref<HomeCloud>(this)](const std::string& text) {
        if (!self) return;
        // The home words a wrong login its own way.
        self->ShowMessage(text == CloudLogin::WRONG_LOGIN_MESSAGE ? CloudForm::WRONG_LOGIN : text);
    };
    // AccessCloud calls this only once the login is accepted and before it loads the scene, so the
    // flag is up when the next home starts. It is set outside the test of self because it must not
    // depend on the old home.
    screen.showConnecting = [self = engine::Ref<HomeCloud>(this)] {
        if (self) self->SetBusy(true);
        HomeCloud::restoredJustNow = true;
    };
    restoredJustNow = false;
    co_await CloudLogin::AccessCloud(std::move(id), std::move(pw), std::move(screen));
    // A refused login leaves the flag false, and signing in to the same account leaves the id
    // equal to before; in both cases the settings are not loaded again.
    if (restoredJustNow && UserInfo::userInfo && UserInfo::userInfo->userId != before)
        UserInfoHandler::LoadUserSetting();
}

void HomeCloud::f_cloudSuccess() {
    ShowMessage(CloudForm::RESTORED);
    cloudConnected = true;
    f_cloudExit3();
    f_cloudExit1();
}

void HomeCloud::f_cloudExit1() {
    if (cloudPop_1 && cloudPop_1->isShown()) cloudPop_1->ClosePopup();
}

void HomeCloud::f_cloudExit3() {
    if (cloudPop_3 && cloudPop_3->isShown()) cloudPop_3->ClosePopup();
}

// busy_ is stored before the popup is looked at, so the guard works even on a home without a
// connecting popup.
void HomeCloud::SetBusy(bool busy) {
    busy_ = busy;
    if (!connecting) return;
    if (busy)
        connecting->OpenPopup();
    else if (connecting->isShown())
        connecting->ClosePopup();
}

}  // namespace qx
