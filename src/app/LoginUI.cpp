/*
 * Looks up the login screen's children by name once in Awake, subscribes the two buttons, and runs
 * a login attempt as a CloudLogin routine. CloudLogin reaches the screen through the two callbacks
 * in Screen, and the outcome comes back through them as texts. A child that is not found leaves
 * its Ref empty or its button unsubscribed, and the other parts still work.
 */
#include "app/LoginUI.h"

#include "core/GameObject.h"
#include "layout/SceneManager.h"
#include "net/CloudLogin.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

template <class T>
T* ComponentAt(engine::GameObject& root, const char* name) {
    engine::GameObject* o = root.FindChild(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void LoginUI::Awake() {
    ID = ComponentAt<engine::InputField>(gameObject(), "ID");
    PW = ComponentAt<engine::InputField>(gameObject(), "PW");
    connecting = gameObject().FindChild("connecting");
    if (connecting) connecting->SetActive(false);
    if (auto* login = ComponentAt<engine::Button>(gameObject(), "Btn_login"))
        login->onClick.Subscribe(*this, [this] { tryLogin(); });
    if (auto* home = ComponentAt<engine::Button>(gameObject(), "Btn_home"))
        home->onClick.Subscribe(*this, [this] { LoadHomeScene(); });
}

void LoginUI::ShowMessage(const std::string& text) {
    EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), text);
}

void LoginUI::tryLogin() {
    // Installed only while none is set, so a loader put there earlier stays in use.
    if (!CloudLogin::loadScene)
        CloudLogin::loadScene = [](const std::string& scene) { engine::SceneManager::LoadScene(scene); };
    CloudLogin::Screen screen;
    // The callback can run after this screen is gone, so it holds a Ref and tests it instead of
    // keeping a bare pointer.
    screen.showMessage = [self = engine::Ref<LoginUI>(this)](const std::string& text) {
        if (self) self->ShowMessage(text);
    };
    screen.showConnecting = [self = engine::Ref<LoginUI>(this)] {
        if (self && self->connecting) self->connecting->SetActive(true);
    };
    engine::StartRoutine(this, CloudLogin::TryLogin(ID ? ID->text() : "", PW ? PW->text() : "",
                                                    std::move(screen)));
}

void LoginUI::LoadHomeScene() { engine::SceneManager::LoadScene(CloudLogin::HOME_SCENE); }

}  // namespace qx
