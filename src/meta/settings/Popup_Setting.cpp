/*
 * Connects the buttons of the settings popup to saving, the help tour and the cloud account, while
 * the switches themselves are left to SettingScript. The objects it works with lie partly outside
 * the popup, so they are looked up in the scene and may be absent. A save reports back through an
 * event, not through a return value.
 */
#include "meta/settings/Popup_Setting.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "meta/settings/HelpScript.h"
#include "meta/settings/HomeCloud.h"
#include "meta/settings/SettingScript.h"
#include "net/ServerAPIManager.h"
#include "platform/Browser.h"
#include "platform/Services.h"
#include "popup/PopupHost.h"
#include "popup/SceneSearch.h"
#include "routine/Scheduler.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

// A missing child or button is skipped silently, which lets one set of calls serve layouts with
// different buttons.
void OnClick(engine::GameObject& root, const char* name, engine::Component& owner,
             std::function<void()> action) {
    if (engine::GameObject* o = root.FindChild(name))
        if (auto* button = o->GetComponent<engine::Button>())
            button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

// The home hosts it when the scene has one; otherwise the lobby of the place.
PopupHost* Popup_Setting::FindHost() {
    if (PopupHost* home = FindInScene<HomePopupHost>()) return home;
    return Popup_Lobby::FindHost();
}

// help may stay empty here; f_helpPop searches again when it is needed.
void Popup_Setting::InitPopup_custom() {
    settingScript = gameObject().GetComponentInChildren<SettingScript>(true);
    help = FindInScene<HelpScript>();
    engine::GameObject& root = gameObject();
    OnClick(root, "Btn_saveData", *this, [this] { SaveData(); });
    OnClick(root, "Btn_help", *this, [this] { f_helpPop(); });
    // The cloud account lives on the home; elsewhere its button is not shown.
    HomeCloud* cloud = FindInScene<HomeCloud>();
    if (engine::GameObject* button = root.FindChild("Btn_cloud")) {
        button->SetActive(cloud != nullptr);
        // The click searches for the home again instead of keeping the pointer found above, so it
        // does not depend on that object still existing.
        if (cloud) OnClick(root, "Btn_cloud", *this, [] {
            if (HomeCloud* c = FindInScene<HomeCloud>()) c->f_cloudPop();
        });
    }
    EventHandler::Get().onSuccess_saveUserData.Subscribe(*this, [this] { OnSuccess_saveUserData(); });
}

// The routine is started on the server manager, not on the popup, so the upload is not tied to the
// popup's own life.
void Popup_Setting::SaveData() {
    if (ServerAPIManager* sam = ServerAPIManager::sam)
        engine::StartRoutine(sam, sam->SaveTotalUserInfo());
}

// The event does not say who asked for the save, so the message depends only on whether this popup
// is on screen.
void Popup_Setting::OnSuccess_saveUserData() {
    if (isShown()) EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), SAVED);
}

// Activating the help object is what starts the tour; the popup closes first so that it does not
// stay open over the pages.
void Popup_Setting::f_helpPop() {
    ClosePopup();
    if (!help) help = FindInScene<HelpScript>();
    if (help) help->gameObject().SetActive(true);
    EventHandler::Get().playSFX.Raise(SFX::ShowTip);
}

void Popup_Setting::f_helpExit() {
    if (help && help->gameObject().activeSelf()) help->gameObject().SetActive(false);
}

void Popup_Setting::f_instagram() {
    // The brand's own page stands in until a marketplace address is configured.
    platform::Services::browser().OpenPage(GameConstant::url_homePage);
}

}  // namespace qx
