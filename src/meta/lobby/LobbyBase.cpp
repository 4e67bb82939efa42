/*
 * Sets up what the lobby variants share and keeps it running: popups, buttons, badges and the push
 * token. SetActive(true) leads to the virtual InitLobby, whose base part prepares the popups,
 * finds buttons by layout path, subscribes their clicks and starts GetToken. Popups are looked up
 * by their kn_ number in `popups` when they are needed, so one that is absent just makes its click
 * or receipt do nothing. A received mail comes in through the event hub, which opens the receive
 * popup and then refreshes the badges.
 */
#include "meta/lobby/LobbyBase.h"

#include <optional>

#include "app/LoginUI.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "meta/daily/DailyRewardRules.h"
#include "meta/daily/Popup_DailyReward.h"
#include "data/GameConstant.h"
#include "data/MailInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "input/Input.h"
#include "app/Popup_Login.h"
#include "meta/mail/Popup_Mail.h"
#include "meta/mail/Popup_Notice.h"
#include "meta/mail/Popup_Receive.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "routine/Scheduler.h"
#include "routine/Waits.h"
#include "sound/SFX.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

// Gives null when the layout has no such child or the child lacks the component, so a lobby may
// leave a popup out.
template <class T>
T* InitPopupAt(engine::GameObject& root, const char* name, int id, int depth) {
    engine::GameObject* o = root.FindChild(name);
    T* popup = o ? o->GetComponent<T>() : nullptr;
    if (popup) popup->InitPopup(id, depth);
    return popup;
}

// A null button is skipped, so callers can pass the result of a lookup without testing it.
void OnClick(engine::Button* button, const engine::Object& owner, std::function<void()> action) {
    if (button) button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

// The background is toggled separately because it is a reference of its own. InitLobby is virtual,
// so switching on runs the variant's setup.
void LobbyBase::SetActive(bool isOn) {
    gameObject().SetActive(isOn);
    if (background) background->SetActive(isOn);
    if (isOn) InitLobby();
}

engine::Button* LobbyBase::FindButton(const char* path) const {
    return gameObject().FindComponent<engine::Button>(path);
}

void LobbyBase::InitLobby() {
    // A second switch-on leaves here. Without the flag the base handlers would be subscribed again
    // and one click would run them twice.
    if (lobbyInitialized_) return;
    lobbyInitialized_ = true;
    help = gameObject().FindChild("Help");
    InitPopups();
    btn_setting = FindButton("Btn_setting");
    btn_mail = FindButton("BtnLayout/Btn_mail");
    btn_mission = FindButton("BtnLayout/Btn_mission");
    btn_dailyReward = FindButton("BtnLayout/Btn_dailyReward");
    btn_mall = FindButton("BtnLayout/Btn_mall");
    btn_rankingMode = FindButton("Btn_rankingMode");
    btn_store = FindButton("Btn_store");
    OnClick(btn_setting.get(), *this, [this] { OpenSettings(); });
    OnClick(btn_mail.get(), *this, [this] {
        // The lookup happens at click time, and both a missing entry and an empty reference are
        // tested before the call.
        if (auto it = popups.find(kn_mail); it != popups.end() && it->second) it->second->OpenPopup();
    });
    OnClick(btn_mission.get(), *this,
            [] { EventHandler::Get().showMission.Raise(GameConstant::MISSION_MODE_NORMAL); });
    OnClick(btn_dailyReward.get(), *this, [this] { engine::StartRoutine(*this, OpenPopup_dailyReward()); });
    // The lobby's mall button leads to the partner brand's shop.
    OnClick(btn_mall.get(), *this, [] { platform::Services::browser().OpenPage(GameConstant::url_homePage); });
    OnClick(btn_rankingMode.get(), *this, [this] { GotoRankingMode(); });
    OnClick(btn_store.get(), *this, [this] { engine::StartRoutine(*this, GoToStore()); });
    // The notice and account buttons are optional and get no field, since nothing after this setup
    // refers to them.
    if (auto* notice = FindButton("Btn_notice"))
        OnClick(notice, *this, [this] {
            if (auto it = popups.find(kn_notice); it != popups.end() && it->second) it->second->OpenPopup();
        });
    if (auto* account = FindButton("Btn_account"))
        OnClick(account, *this, [this] {
            if (auto it = popups.find(kn_login); it != popups.end() && it->second) it->second->OpenPopup();
        });
    auto& hub = EventHandler::Get();
    // The map pairs item ids with counts; a mail row raises it as one pair. ShowNewContents is
    // virtual, so the variant's own badges are refreshed too.
    hub.onReceiveMail.Subscribe(*this, [this](const std::map<int, int>& items) {
        OnReceiveMail(items);
        ShowNewContents();
    });
    engine::StartRoutine(*this, GetToken());
}

// The last argument is the depth: the receive popup gets 3 and the others 1, as it can open from a
// receipt made in the mail popup.
void LobbyBase::InitPopups() {
    engine::GameObject& root = gameObject();
    InitPopupAt<Popup_Lobby>(root, "Popup_setting", kn_setting, 1);
    InitPopupAt<Popup_Mail>(root, "Popup_mail", kn_mail, 1);
    InitPopupAt<Popup_DailyReward>(root, "Popup_dailyReward", kn_dailyReward, 1);
    InitPopupAt<Popup_Receive>(root, "Popup_receive", kn_receive, 3);
    InitPopupAt<Popup_Notice>(root, "Popup_notice", kn_notice, 1);
    InitPopupAt<Popup_Login>(root, "Popup_login", kn_login, 1);
}

// The settings popup is a scene asset of its own; a lobby without it says so.
void LobbyBase::OpenSettings() {
    // Searches by child name instead of `popups`, and returns once the popup is open, so the
    // message below is raised only when the child or its component is absent.
    if (engine::GameObject* o = gameObject().FindChild("Popup_setting"))
        if (auto* popup = o->GetComponent<Popup_Lobby>()) {
            popup->OpenPopup();
            return;
        }
    EventHandler::Get().onSet_simpleTextPop.Raise(nullptr, "설정은 곧 열릴 예정이에요");
}

// The cast also yields null for an empty entry or one of another type, so callers have a single
// null test to make.
Popup_Receive* LobbyBase::popupReceive() const {
    auto it = popups.find(kn_receive);
    return it == popups.end() ? nullptr : dynamic_cast<Popup_Receive*>(it->second.get());
}

Popup_DailyReward* LobbyBase::popupDailyReward() const {
    auto it = popups.find(kn_dailyReward);
    return it == popups.end() ? nullptr : dynamic_cast<Popup_DailyReward*>(it->second.get());
}

// Works both badges out afresh from current data, so it can be called whenever something changes.
// A missing mail manager or user counts as nothing waiting.
void LobbyBase::ShowNewContents() {
    const bool unread = MailInfoManager::mim && MailInfoManager::mim->HaveUnreadMail();
    SetBadge(btn_mail.get(), seq_mail, unread);
    const UserInfo* user = UserInfo::userInfo.get();
    SetBadge(btn_dailyReward.get(), seq_daily,
             user && DailyRewardRules::IsRewardWaiting(user->accumDate, user->receivedDailyReward));
}

void LobbyBase::SetBadge(engine::Button* button, engine::SequenceHandle& seq, bool shown) {
    engine::GameObject* badge = button ? button->gameObject().FindChild("NewContent") : nullptr;
    // Without a badge the sequence handle is left untouched.
    if (!badge) return;
    badge->SetActive(shown);
    if (shown)
        PlayAnim_newContent(seq, badge);
    else
        StopAnim_newContent(seq);
}

void LobbyBase::PlayAnim_newContent(engine::SequenceHandle& seq, engine::GameObject* target) {
    seq.Kill();
    if (!target) return;
    // The kill callback may run long after this call, so it holds a Ref and tests it instead of
    // keeping the raw pointer.
    engine::Ref<engine::GameObject> badge(target);
    // One pulse is 0.5 seconds up to 1.4 and 0.5 seconds back to 1, so it repeats each second; -1
    // means no end.
    seq = engine::Tweens::Sequence(target)
              .Append(engine::Tweens::Scale(*target, kBadgeScale, kBadgeSeconds))
              .Append(engine::Tweens::Scale(*target, 1.0f, kBadgeSeconds))
              .SetLoops(-1)
              .OnKill([badge] {
                  if (badge) badge->transform().localScale = {1, 1, 1};
              });
}

// The kill callback set in PlayAnim_newContent puts the scale back, so nothing needs resetting
// here.
void LobbyBase::StopAnim_newContent(engine::SequenceHandle& seq) { seq.Kill(); }

// Opens the popup only once its contents are initialized; a missing popup and an unfinished one
// both raise the network error instead.
engine::Routine LobbyBase::OpenPopup_dailyReward() {
    co_await engine::WaitFrames(1);
    Popup_DailyReward* popup = popupDailyReward();
    if (popup && popup->initializedContents)
        popup->OpenPopup();
    else
        EventHandler::Get().onNetworkError.Raise("", 0, nullptr);
}

void LobbyBase::GotoRankingMode() { SceneHandler::LoadScene_rank(); }

engine::Routine LobbyBase::GoToStore() {
    co_await engine::WaitFrames(1);
    SceneHandler::LoadScene_store();
}

// The popup is filled before it opens. The title is empty here; Lobby_QX::OnReceive follows the
// same steps with a title.
void LobbyBase::OnReceiveMail(const std::map<int, int>& items) {
    Popup_Receive* popup = popupReceive();
    if (!popup) return;
    popup->Receive(items, "");
    popup->OpenPopup();
}

void LobbyBase::f_helpPop() {
    if (help) help->SetActive(true);
    EventHandler::Get().playSFX.Raise(SFX::ShowTip);
}

void LobbyBase::f_helpExit() {
    std::vector<engine::Button*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons) button->interactable = true;
    EventHandler::Get().playSFX.Raise(SFX::ButtonClick);
}

// The saved token is cleared rather than replaced, so the token is posted on
// every lobby start.
engine::Routine LobbyBase::GetToken() {
    // Both values are shared between this routine and the callback, so an answer that comes after
    // the routine has ended still writes to live memory.
    auto token = std::make_shared<std::optional<std::string>>();
    auto answered = std::make_shared<bool>(false);
    platform::Services::push().RequestToken([token, answered](std::optional<std::string> t) {
        *token = std::move(t);
        *answered = true;
    });
    std::function<bool()> ready = [answered] { return *answered; };
    co_await engine::WaitUntil(ready);
    // The user is read after the wait, which can last many frames, so that the pointer is current.
    UserInfo* user = UserInfo::userInfo.get();
    // The order matters: the token may be dereferenced only once it is known to hold a value, and
    // the user only once it is not null.
    if (!*token || !user || **token == user->fcmToken) co_return;
    user->fcmToken.clear();
    co_await ServerAPIManager::PostToken(GameConstant::currId(), **token);
}

void LobbyBase::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

}  // namespace qx
