/*
 * Sets up the canvas that outlives scenes: it claims the single instance, finds each carried
 * dialog by child name, initialises and closes it, then subscribes to the mission events. Those
 * events fill `mode` and `_currMission`, which later decide how a mission's result is handled.
 */
#include "popup/SuperCanvas.h"

#include "core/GameObject.h"
#include "popup/CarriedPopup.h"
#include "popup/Popup_Ok.h"
#include "popup/mission/Popup_MissionComplete.h"
#include "popup/mission/Popup_MissionFail.h"
#include "popup/mission/Popup_Mission_Store.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/PersistentInstance.h"

namespace qx {
namespace {

// CarriedPopup is a second base beside Component, so it is reached by a cast across the object's
// components; the first match wins.
CarriedPopup* CarriedOf(engine::GameObject* o) {
    if (!o) return nullptr;
    for (size_t i = 0; i < o->componentCount(); ++i)
        if (auto* popup = dynamic_cast<CarriedPopup*>(o->GetComponentAt(i))) return popup;
    return nullptr;
}

void Close(CarriedPopup* popup) {
    if (popup) popup->ClosePopup();
}

}  // namespace

void SuperCanvas::Awake() {
    // A canvas that does not get the claim stops here without subscribing, so mission events are
    // not handled twice.
    if (!ClaimPersistentInstance(superCanvas, *this)) return;
    touchGuard = gameObject().FindChild("TouchGuard");
    SetActive_touchGuard(false);
    popup_buyHeart = SetUpCarried("Popup_buyHeart");
    // The cast passes null through, so a missing child and a dialog of another class both leave
    // the pointer null.
    popup_mission_store = dynamic_cast<Popup_Mission_Store*>(SetUpCarried("Popup_mission_store"));
    popup_ok = dynamic_cast<Popup_Ok*>(SetUpCarried("Popup_ok"));
    popup_missionComplete =
        dynamic_cast<Popup_MissionComplete*>(SetUpCarried("Popup_missionComplete"));
    popup_failGetRankTicket =
        dynamic_cast<Popup_FailGetRankTicket*>(SetUpCarried("Popup_failGetRankTicket"));
    popup_missionFail = dynamic_cast<Popup_MissionFail*>(SetUpCarried("Popup_missionFail"));
    EventHandler& hub = EventHandler::Get();
    hub.showMission.Subscribe(*this, [this](int m) { mode = m; });
    hub.doMission.Subscribe(*this, [this](const MissionData& m) { _currMission = m; });
    hub.onMission_getRankTicket.Subscribe(
        *this, [this] { engine::StartRoutine(this, OnClick_btn_getRankTicket()); });
    initialized = true;
}

void SuperCanvas::OnDestroy() {
    // The destruction of a duplicate must not clear the pointer to the live canvas.
    if (superCanvas != this) return;
    superCanvas = nullptr;
    initialized = false;
}

CarriedPopup* SuperCanvas::SetUpCarried(const char* name) {
    CarriedPopup* popup = CarriedOf(gameObject().FindChild(name));
    if (!popup) return nullptr;
    // Initialised before closing, so that the dialog has looked up its parts by the time it is
    // hidden.
    popup->InitPopup();
    popup->ClosePopup();
    return popup;
}

void SuperCanvas::SetActive_touchGuard(bool flag) {
    if (touchGuard) touchGuard->SetActive(flag);
}

// The mission result dialogs are not touched, so a result on display stays open.
void SuperCanvas::CloseAllPopup() {
    Close(popup_buyHeart);
    Close(popup_mission_store);
    Close(popup_ok);
}

void SuperCanvas::ResetForTest() {
    superCanvas = nullptr;
    initialized = false;
}

}  // namespace qx
