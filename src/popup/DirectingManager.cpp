/*
 * Reacts to events from the hub by showing, filling or hiding parts of its own object tree. Awake
 * claims the single instance, then finds the parts and subscribes. The error and exit popups share
 * one touch guard, so closing either leaves the guard up while the other is shown. Parts that were
 * not found stay null and are skipped, so an incomplete layout loses features but does not stop
 * the rest.
 */
#include "popup/DirectingManager.h"

#include <algorithm>

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "layout/SceneLoader.h"
#include "platform/Services.h"
#include "popup/PopupWatch.h"
#include "popup/SceneSearch.h"
#include "popup/SimpleTxt.h"
#include "render/Camera.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/PersistentInstance.h"

namespace qx {
namespace {

// A null root gives null, so a missing popup makes all its parts null without a check at each
// call.
template <class T>
T* At(engine::GameObject* root, const char* path) {
    return root ? root->FindComponent<T>(path) : nullptr;
}

// The Korean text is itself the lookup key, so editing it also changes which translation is asked
// for.
std::string Unstable() { return DataProcesser::GetLocalizedString("네트워크 연결이 불안정합니다."); }
std::string TryAgain() { return DataProcesser::GetLocalizedString("다시 시도해주세요."); }

}  // namespace

void DirectingManager::Awake() {
    // When the claim fails, nothing is subscribed; otherwise two managers would both answer each
    // event.
    if (!ClaimPersistentInstance(directingManager, *this)) return;
    FindParts();
    Subscribe();
}

void DirectingManager::OnDestroy() {
    // A copy that failed the claim must not clear the pointer to the live manager.
    if (directingManager == this) directingManager = nullptr;
}

void DirectingManager::FindParts() {
    engine::GameObject& self = gameObject();
    touchGuard = self.FindChild("TouchGuard");
    popup_error = self.FindChild("Popup_error");
    btn_ok = At<engine::Button>(popup_error.get(), "Box/Btn_ok");
    btn_retry = At<engine::Button>(popup_error.get(), "Box/Btn_retry");
    text_error = At<engine::Text>(popup_error.get(), "Box/Text_error");
    popup_exit = self.FindChild("Popup_exit");
    text_exit = At<engine::Text>(popup_exit.get(), "Box/Text_exit");
    text_warn = At<engine::Text>(popup_exit.get(), "warn/warn_txt");
    btn_continue = At<engine::Button>(popup_exit.get(), "Box/Btn_continue");
    btn_exit = At<engine::Button>(popup_exit.get(), "Box/Btn_exit");
    if (btn_exit) exit_txt = At<engine::Text>(&btn_exit->gameObject(), "exit_txt");
    popup_wait = self.FindChild("Popup_wait");
    // Hidden directly rather than through ShowDialog, so start-up sends no closing reports to the
    // popup watch.
    for (engine::GameObject* o : {touchGuard.get(), popup_error.get(), popup_exit.get(), popup_wait.get()})
        if (o) o->SetActive(false);
    if (btn_ok) btn_ok->onClick.Subscribe(*this, [this] { CloseErrorPopup(); });
    if (btn_continue) btn_continue->onClick.Subscribe(*this, [this] { CloseExitPopup(); });
    if (btn_exit) btn_exit->onClick.Subscribe(*this, [] { platform::Services::app().Quit(); });
}

void DirectingManager::Subscribe() {
    EventHandler& hub = EventHandler::Get();
    hub.onNetworkError.Subscribe(*this, [this](const std::string& e, int type, std::function<void()> retry) {
        OpenErrorPopup(e, type, std::move(retry));
    });
    // The back key again while the exit popup is shown means "go on playing".
    hub.onQuit.Subscribe(*this, [this] {
        if (popup_exit && popup_exit->activeSelf())
            CloseExitPopup();
        else
            OpenExitPopup();
    });
    hub.onSet_simpleTextPop.Subscribe(
        *this, [this](engine::GameObject* parent, const std::string& text) { SetSimpleTextPop(parent, text); });
    hub.onWaitForAnimation.Subscribe(*this, [this](bool toWait) { SetActive_userInput(toWait); });
    hub.onCombo.Subscribe(*this, [this](int combo) { ShakeCamera(combo); });
    hub.onSuccess_saveHighScore.Subscribe(*this, [this] { CloseErrorPopup(); });
    hub.onDiskSpaceLackResolved.Subscribe(*this, [this] { CloseErrorPopup(); });
}

void DirectingManager::ShowDialog(engine::GameObject* dialog, bool shown) {
    if (!dialog) return;
    dialog->SetActive(shown);
    PopupWatch::Report(dialog->name(), shown);
}

void DirectingManager::OpenErrorPopup(const std::string& error, int type,
                                      std::function<void()> retryAction) {
    ShowDialog(popup_error.get(), true);
    SetActive_touchGuard(true);
    const bool retryText = type == 1 || type == 2;
    // For error "E", type 0 gives two lines, types 1 and 2 put the try-again line between them,
    // and other types show "E" alone.
    std::string text = type == 0   ? Unstable() + "\n" + error
                       : retryText ? Unstable() + "\n" + TryAgain() + "\n" + error
                                   : error;
    if (text_error) {
        text_error->SetText(text);
        auto& rect = text_error->rectTransform();
        // The width stays; type 0 gets height 130 and every other type 180, which leaves room for
        // the third line.
        rect.SetSizeDelta({rect.sizeDelta().x, type == 0 ? kErrorTextHeight : kErrorTextHeightRetry});
    }
    // Type 0 shows only OK, type 1 both buttons, type 2 only retry.
    if (btn_ok) btn_ok->gameObject().SetActive(type == 0 || type == 1);
    if (btn_retry) {
        btn_retry->gameObject().SetActive(type == 1 || type == 2);
        // A later error never runs an earlier retry action.
        btn_retry->onClick.Clear();
        if (type >= 1 && type <= 3 && retryAction)
            btn_retry->onClick.Subscribe(*this, std::move(retryAction));
        // Added after the clear and for every type, so a retry click closes the popup even when no
        // action came.
        btn_retry->onClick.Subscribe(*this, [this] { CloseErrorPopup(); });
    }
}

void DirectingManager::CloseErrorPopup() {
    if (popup_error && popup_error->activeSelf()) ShowDialog(popup_error.get(), false);
    // The exit popup may still be open and needs the guard.
    SetActive_touchGuard(popup_exit && popup_exit->activeSelf());
    if (btn_retry) btn_retry->onClick.Clear();
}

void DirectingManager::OpenExitPopup() {
    ShowDialog(popup_exit.get(), true);
    SetActive_touchGuard(true);
}

void DirectingManager::CloseExitPopup() {
    if (popup_exit && popup_exit->activeSelf()) ShowDialog(popup_exit.get(), false);
    SetActive_touchGuard(popup_error && popup_error->activeSelf());
}

void DirectingManager::SetActive_touchGuard(bool flag) {
    if (touchGuard) touchGuard->SetActive(flag);
}

void DirectingManager::SetSimpleTextPop(engine::GameObject* parent, const std::string& text) {
    // With no parent given, the text hangs under this overlay's own object.
    if (!parent) parent = &gameObject();
    engine::GameObject* toast = engine::SceneLoader::Instantiate(kToastTemplate, parent);
    if (!toast) return;
    if (auto* simple = toast->GetComponent<SimpleTxt>()) simple->Set(text, 0);
}

void DirectingManager::ShakeCamera(int combo) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Combo 3 gives 30 sideways and 15 vertically; from combo 5 on it stays at 50 and 25.
    const float x = static_cast<float>(std::min(combo, 5) * 10);
    engine::Tweens::ShakePosition(camera->gameObject(), 0.15f, {x, x / 2, 0}, 100, 90, true);
}

engine::EventSystem* DirectingManager::eventSystem() {
    // Searched again whenever the cached reference is empty, so a failed search is retried at the
    // next call.
    if (!eventSystem_) eventSystem_ = FindInScene<engine::EventSystem>();
    return eventSystem_.get();
}

void DirectingManager::SetActive_userInput(bool toWait) {
    // The flag is inverted: waiting for an animation (true) switches the event system off.
    if (engine::EventSystem* system = eventSystem()) system->SetEnabled(!toWait);
}

}  // namespace qx
