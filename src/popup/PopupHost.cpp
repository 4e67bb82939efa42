/*
 * Tracks the popups open on a screen and shows or hides the touch guards behind them. Popups
 * report through NoteOpened and NoteClosed, which keep an open order that the back key reads from
 * its end. Closing by depth, and closing all of the store's popups, walk the id map instead.
 * Guards are looked up by child name in Awake and start hidden; a layout without one leaves a null
 * reference that the Show and Shown helpers accept.
 */
#include "popup/PopupHost.h"

#include <algorithm>

#include "core/GameObject.h"
#include "popup/PopupBase.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

// A guard without a Button is still returned and can be shown; it just has no touch handler.
engine::GameObject* FindGuard(engine::GameObject& host, const char* name,
                              std::function<void()> onTouch, const engine::Object& owner) {
    engine::GameObject* guard = host.FindChild(name);
    if (!guard) return nullptr;
    if (auto* button = guard->GetComponent<engine::Button>())
        button->onClick.Subscribe(owner, std::move(onTouch));
    guard->SetActive(false);
    return guard;
}

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

bool PopupHost::AnyPopupShown(const PopupBase* except) const {
    for (const auto& [id, popup] : popups)
        if (popup && popup.get() != except && popup->isShown()) return true;
    return false;
}

// Walks from the newest entry back and skips those that are gone or hidden, so a popup that was
// hidden without NoteClosed does not catch the back key.
PopupBase* PopupHost::TopPopup() const {
    for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it)
        if (*it && (*it)->isShown()) return it->get();
    return nullptr;
}

void PopupHost::OnBackKey() {
    if (PopupBase* top = TopPopup())
        top->ClosePopup();
    else
        EventHandler::Get().onQuit.Raise();
}

// Removing the popup first keeps one entry for it and moves it to the top on reopening: with A, B
// noted, noting A again gives B, A.
void PopupHost::NoteOpened(PopupBase& popup) {
    NoteClosed(popup);
    openOrder_.push_back(&popup);
}

// Entries whose reference has become null are swept out in the same pass.
void PopupHost::NoteClosed(PopupBase& popup) {
    openOrder_.erase(std::remove_if(openOrder_.begin(), openOrder_.end(),
                                    [&](const engine::Ref<PopupBase>& p) { return !p || p.get() == &popup; }),
                     openOrder_.end());
}

void GuardedPopupHost::Awake() {
    touchGuard1_ = FindGuard(gameObject(), "TouchGuard_1", [this] { OnClicked_touchGuard(1); }, *this);
    touchGuard2_ = FindGuard(gameObject(), "TouchGuard_2", [this] { OnClicked_touchGuard(2); }, *this);
}

engine::GameObject* GuardedPopupHost::touchGuard(int num) const {
    return num == 1 ? touchGuard1_.get() : num == 2 ? touchGuard2_.get() : nullptr;
}

// The argument is not used; the two guards act as a counter. The first call shows guard 1, the
// second guard 2, and a third changes nothing.
void GuardedPopupHost::f_cameraTouchBan(int) {
    if (Shown(touchGuard1_))
        Show(touchGuard2_, true);
    else
        Show(touchGuard1_, true);
}

// Takes back one step in reverse order: guard 1 is hidden only when guard 2 is not shown.
void GuardedPopupHost::f_cameraTouchEnable(int) {
    if (Shown(touchGuard2_))
        Show(touchGuard2_, false);
    else
        Show(touchGuard1_, false);
}

void GuardedPopupHost::ClosePopupByDepth(int depth) {
    // Closing may register nothing new, but copy: a popup's close hook may open another.
    const auto registered = popups;
    // ClosePopup is called on each registered popup of this depth, shown or not.
    for (const auto& [id, popup] : registered)
        if (popup && popup->depth() == depth) popup->ClosePopup();
}

// Guard 2 is hidden here after its popups close, while for guard 1 only the popups are closed;
// HomePopupHost adds the lowering of a guard for that case.
void GuardedPopupHost::OnClicked_touchGuard(int num) {
    if (tutorialRunning && tutorialRunning()) return;
    if (num == 2) {
        ClosePopupByDepth(2);
        Show(touchGuard2_, false);
    } else if (num == 1) {
        ClosePopupByDepth(1);
    }
    EventHandler::Get().playSFX.Raise(SFX::ButtonClick);
}

void HomePopupHost::OnClicked_touchGuard(int num) {
    if (tutorialRunning && tutorialRunning()) return;
    if (num == 1) {
        ClosePopupByDepth(1);
        // The 1 selects nothing: guard 2 is lowered if it is still shown, otherwise guard 1.
        f_cameraTouchEnable(1);
        EventHandler::Get().playSFX.Raise(SFX::ButtonClick);
        return;
    }
    GuardedPopupHost::OnClicked_touchGuard(num);
}

void StorePopupHost::Awake() {
    touchGuard_ = FindGuard(gameObject(), "TouchGuard", [this] { OnClicked_touchGuard(); }, *this);
}

void StorePopupHost::SetTouchGuard(bool shown) { Show(touchGuard_, shown); }

void StorePopupHost::OnClicked_touchGuard() {
    // Copied for the same reason as in ClosePopupByDepth: a close may change the map during the
    // loop.
    const auto registered = popups;
    for (const auto& [id, popup] : registered)
        if (popup && popup->isShown()) popup->ClosePopup();
    SetTouchGuard(false);
}

}  // namespace qx
