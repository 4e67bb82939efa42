/*
 * Runs a popup from set-up to closing. InitPopup prepares it once and enters it in its host's map;
 * OpenPopup and ClosePopup then show or hide it, tell the popup watch and the host, and call the
 * hooks where some kinds adjust touch input. Each kind finds its host its own way, and without a
 * host a popup cannot open, though it can still close.
 */
#include "popup/PopupBase.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/TotalInfo.h"
#include "input/Input.h"
#include "popup/PopupHost.h"
#include "popup/PopupWatch.h"
#include "popup/SceneSearch.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

// Lobbies of several place types may sit in one scene; the current place picks.
LobbyPopupHost* LobbyOfPlaceType(int type) {
    auto& scene = engine::Runtime::Current().scene();
    std::vector<LobbyPopupHost*> lobbies;
    for (size_t i = 0; i < scene.rootCount(); ++i)
        scene.GetRoot(i)->GetComponentsInChildren(lobbies, true);
    for (LobbyPopupHost* lobby : lobbies)
        if (lobby->placeType() == type) return lobby;
    return nullptr;
}

}  // namespace

bool PopupBase::isShown() const { return gameObject().activeSelf(); }

PopupHost* PopupBase::host() {
    // A failed search is not kept, so the next call tries again.
    if (!host_) host_ = FindHost();
    return host_.get();
}

void PopupBase::InitPopup(int id, int depth) {
    if (_initialized) return;
    // The hook runs before the id and depth are stored, so it still sees the defaults 0 and 1.
    InitPopup_custom();
    _id = id;
    _depth = depth;
    if (!InitializedOnlyOnceRegistered()) _initialized = true;
    if (engine::GameObject* exit = gameObject().FindChild("Btn_exit")) {
        btn_exit = exit->GetComponent<engine::Button>();
        if (btn_exit) btn_exit->onClick.Subscribe(*this, [this] { ClosePopup(); });
    }
    RegisterPopup();
    _initialized = true;
}

void PopupBase::RegisterPopup() {
    PopupHost* h = host();
    if (!h) return;
    // try_emplace keeps the first popup under an id; a second one with the same id is not entered.
    h->popups.try_emplace(_id, this);
}

void PopupBase::Show(bool shown) {
    gameObject().SetActive(shown);
    PopupWatch::Report(gameObject().name(), shown);
}

void PopupBase::OnDestroy() {
    if (gameObject().activeSelf()) PopupWatch::Report(gameObject().name(), false);
}

void PopupBase::OpenPopup() {
    PopupHost* h = host();
    if (!h) {
        engine::Log::Error("Popup " + gameObject().name() + " has no host in this scene");
        return;
    }
    // The shown state is read before Show, which would make it true every time.
    OnShowing(*h, isShown());
    Show(true);
    h->NoteOpened(*this);
    OnOpenPopup_custom();
    OnShown(*h);
    EventHandler::Get().playSFX.Raise(SFX::PopUp);
}

void PopupBase::ClosePopup() {
    // Closing a hidden popup does nothing, so the host is told once per closing.
    if (!isShown()) return;
    Show(false);
    if (PopupHost* h = host()) {
        h->NoteClosed(*this);
        OnHidden(*h);
    }
    OnClosePopup_custom();
}

PopupHost* Popup_Lobby::FindHost() {
    auto place = TotalInfo::GetCurrPlaceInfo();
    const int type = place ? place->type : -1;
    if (type != GameConstant::TYPE_PLACE_QX && type != GameConstant::TYPE_PLACE_VJ) {
        engine::Log::Error("데이터 상의 Place 타입 잘못됨");
        return nullptr;
    }
    return LobbyOfPlaceType(type);
}

// An already shown popup raises no second guard: one close would leave the
// screen behind it blocked.
void Popup_Lobby::OnShowing(PopupHost& host, bool wasShown) {
    // The cast is unchecked: FindHost of this kind and of Popup_Home must return a
    // GuardedPopupHost.
    if (!wasShown) static_cast<GuardedPopupHost&>(host).f_cameraTouchBan(_depth);
}

void Popup_Lobby::OnShown(PopupHost&) { engine::Input::SetMultiTouchEnabled(false); }

void Popup_Lobby::OnHidden(PopupHost& host) {
    static_cast<GuardedPopupHost&>(host).f_cameraTouchEnable(_depth);
    // This popup is already hidden here; multi-touch stays off while the host still has another
    // one shown.
    if (!host.AnyPopupShown(this)) engine::Input::SetMultiTouchEnabled(true);
}

PopupHost* Popup_Home::FindHost() { return FindInScene<HomePopupHost>(); }

PopupHost* Popup_Puzzle::FindHost() { return FindInScene<PuzzlePopupHost>(); }

PopupHost* Popup_Store::FindHost() { return FindInScene<StorePopupHost>(); }

void Popup_Store::OnShown(PopupHost& host) { static_cast<StorePopupHost&>(host).SetTouchGuard(true); }

void Popup_Store::OnHidden(PopupHost& host) {
    // The single guard serves all popups of the store, so only the last one to close lowers it.
    if (!host.AnyPopupShown(this)) static_cast<StorePopupHost&>(host).SetTouchGuard(false);
}

}  // namespace qx
