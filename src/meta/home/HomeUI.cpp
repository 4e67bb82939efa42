/*
 * Runs the home screen: it sets up the popups and buttons, shows hearts, timer, fever and level,
 * and turns a press of start into a scene load or a popup. Awake subscribes to the shared event
 * hub and publishes homeUI; Start then looks up scene objects, paints the first state and launches
 * two routines. One repaints the timer about once a second and passes its text on through the hub,
 * the other holds the next-place guide back until the popups are closed. Child lookups are
 * null-checked, so a layout lacking one simply goes without that part.
 */
#include "meta/home/HomeUI.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserState.h"
#include "meta/home/HomePopups.h"
#include "meta/home/HomeRules.h"
#include "meta/home/HomeScript.h"
#include "meta/settings/Popup_Setting.h"
#include "popup/Popup_Connecting.h"
#include "popup/SceneSearch.h"
#include "popup/mission/Popup_Share.h"
#include "routine/Scheduler.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// A child that is absent or lacks the component T is passed over, and its popup is then not
// initialised.
template <class T>
void Init(engine::GameObject& root, const char* name, int id, int depth) {
    engine::GameObject* o = root.FindChild(name);
    if (auto* popup = o ? o->GetComponent<T>() : nullptr) popup->InitPopup(id, depth);
}

void OnClick(engine::GameObject& root, const char* name, engine::Component& owner,
             std::function<void()> action) {
    engine::GameObject* o = root.FindChild(name);
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr)
        button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

void HomeUI::Awake() {
    HomePopupHost::Awake();
    homeUI = this;
    auto& hub = EventHandler::Get();
    hub.onChange_hearts.Subscribe(*this, [this](int hearts) { SetText_heartCount(hearts); });
    hub.onKeyLack.Subscribe(*this, [this] { OnKeyLack(); });
    // Popup_connecting is set up at depth 3, so it is not among the depths closed here.
    hub.closeEveryPopup.Subscribe(*this, [this] {
        ClosePopupByDepth(1);
        ClosePopupByDepth(2);
    });
    hub.onShare.Subscribe(*this, [](auto&&...) {});
}

void HomeUI::OnDestroy() {
    // Another HomeUI may have taken the pointer already; it must survive the end of this one.
    if (homeUI == this) homeUI = nullptr;
}

// Order matters: the popups are set up before the clear flags may open one, and text_gameLevel_ is
// found before SetText_MaximumGameLevel, which leaves the text alone while the pointer is null.
void HomeUI::Start() {
    homeScript_ = FindInScene<HomeScript>();
    InitPopups();
    WireButtons();
    if (engine::GameObject* game = gameObject().FindChild("Btn_game"))
        if (engine::GameObject* text = game->FindChild("Text_gameLevel"))
            text_gameLevel_ = text->GetComponent<engine::Text>();
    stageClearEffect_ = gameObject().FindChild("StageClearEffect");
    if (const UserInfo* user = UserInfo::userInfo.get()) SetText_heartCount(user->heartNum);
    SetText_MaximumGameLevel();
    engine::StartRoutine(this, HeartTimer());
    // The flag for the whole schedule goes first: while it is set, the place popup is not opened
    // here and the place flag stays as it was.
    if (UserState::IsPuzzleAllClear_now) {
        // The QX board clears it at the end of its place-clear sequence.
        auto place = TotalInfo::GetCurrPlaceInfo();
        if (!place || place->type != GameConstant::TYPE_PLACE_QX) UserState::IsPuzzleAllClear_now = false;
    } else if (UserState::IsPlacePuzzleAllClear_now) {
        OpenPopup(kn_stagePuzzleAllClear);
        // Cleared once the popup was asked for, so that a later Start does not open it again.
        UserState::IsPlacePuzzleAllClear_now = false;
    }
    // Started after the popup above is asked to open, so that the wait takes it into account.
    engine::StartRoutine(this, WaitForEveryPopupCloseOnStageClear());
}

void HomeUI::InitPopups() {
    engine::GameObject& root = gameObject();
    Init<Popup_Setting>(root, "Popup_setting", kn_setting, 1);
    Init<Popup_HeartLack>(root, "Popup_heartLack", kn_heartLack, 1);
    Init<Popup_KeyLack>(root, "Popup_keyLack", kn_keyLack, 1);
    Init<Popup_TicketLack>(root, "Popup_ticketLack", kn_ticketLack, 1);
    Init<Popup_Ad>(root, "Popup_ad", kn_ad, 1);
    Init<Popup_StagePuzzleAllClear>(root, "Popup_stagePuzzleAllClear", kn_stagePuzzleAllClear, 1);
    Init<Popup_Share>(root, "Popup_share", kn_share, 1);
    Init<Popup_Connecting>(root, "Popup_connecting", kn_connecting, 3);
    engine::Log::Info("홈 팝업들 초기화됨");
}

void HomeUI::WireButtons() {
    engine::GameObject& root = gameObject();
    OnClick(root, "Btn_setting", *this, [this] { OpenPopup(kn_setting); });
    OnClick(root, "Btn_share", *this, [this] { OpenPopup(kn_share); });
    OnClick(root, "Btn_game", *this, [this] { TryStartGame(); });
    // The place list of the schedule.
    OnClick(root, "Btn_place", *this, [] { SceneHandler::LoadScene_PlaceList(); });
    // With a single place there is nothing to choose from, so the button is hidden.
    if (engine::GameObject* place = root.FindChild("Btn_place"))
        place->SetActive(PlaceInfoManager::totalPlaceNum() > 1);
}

// An id without an entry gives null, which OpenPopup takes as nothing to open.
PopupBase* HomeUI::popup(int id) const {
    auto found = popups.find(id);
    return found == popups.end() ? nullptr : found->second.get();
}

void HomeUI::OpenPopup(int id) {
    if (PopupBase* p = popup(id)) p->OpenPopup();
}

void HomeUI::OnKeyLack() { OpenPopup(kn_keyLack); }
void HomeUI::OnHeartLack() { OpenPopup(kn_heartLack); }

void HomeUI::TryStartGame() {
    const UserInfo* user = UserInfo::userInfo.get();
    if (!user) return;
    // With 0 hearts and fever on, a press still loads the puzzle; with 0 hearts and no fever it
    // opens the heart popup, provided the place has puzzles left.
    switch (HomeRules::ChooseStart(UserState::IsPuzzleAllClear(), UserState::IsPlacePuzzleClear(),
                                   user->heartNum, UserState::IsFeverTime())) {
        case HomeRules::Start::AllClear:
            break;
        case HomeRules::Start::PlaceDone:
            OpenPopup(kn_stagePuzzleAllClear);
            break;
        case HomeRules::Start::HeartLack:
            OnHeartLack();
            break;
        case HomeRules::Start::Play:
            SceneHandler::LoadScene_puzzle_place();
            break;
    }
}

void HomeUI::SetText_heartCount(int hearts) {
    if (engine::GameObject* counter = gameObject().FindChild(kHeartCounter))
        if (auto* text = counter->FindComponent<engine::Text>("Image_heart/Text_heartNum"))
            text->SetText(std::to_string(hearts));
}

void HomeUI::SetTimer(const std::string& text) {
    if (engine::GameObject* counter = gameObject().FindChild(kHeartCounter))
        if (auto* timer = counter->FindComponent<engine::Text>("Text_timer")) timer->SetText(text);
}

void HomeUI::SetFeverUI(bool on) {
    // HeartTimer calls this on every pass; the remembered state spares the lookups until fever
    // changes.
    if (on == feverShown_) return;
    feverShown_ = on;
    if (engine::GameObject* counter = gameObject().FindChild(kHeartCounter))
        if (engine::GameObject* fever = counter->FindChild("Fever")) fever->SetActive(on);
}

void HomeUI::SetText_MaximumGameLevel() {
    engine::GameObject* game = gameObject().FindChild("Btn_game");
    if (!game) return;
    const bool allClear = UserState::IsPuzzleAllClear();
    // Switched before the check for the text, so the image is updated even where no text was
    // found.
    if (engine::GameObject* image = game->FindChild("Image_puzzleAllClear")) image->SetActive(allClear);
    const auto text = HomeRules::StartButtonText(allClear, UserState::IsPlacePuzzleClear(),
                                                 TotalInfo::GetPlacePuzzleLevelString());
    if (!text_gameLevel_) return;
    // An empty result means all clear: the label is hidden and the image stands in for it.
    text_gameLevel_->gameObject().SetActive(text.has_value());
    if (text) text_gameLevel_->SetText(*text);
}

void HomeUI::PlayStarEffect() {
    if (engine::GameObject* star = gameObject().FindChild("StageClearStarEffect")) {
        // Switched off first, since activating an object that is already active would change
        // nothing.
        star->SetActive(false);
        star->SetActive(true);
    }
}

engine::Routine HomeUI::HeartTimer() {
    co_await engine::WaitFrames(1);
    for (;;) {
        const bool fever = UserState::IsFeverTime();
        const int feverLeft = fever ? UserState::feverTimeRemain() : 0;
        // Fever is asked for again after its time left is read: if it ran out in between, this
        // pass already shows the heart time or FULL instead of a fever time of 0:00.
        const bool feverStill = fever && UserState::IsFeverTime();
        // TimerText ignores the heart time during fever, so 0 is passed without asking for it.
        const int heartLeft = feverStill ? 0 : UserState::heartTimeRemain();
        const std::string text =
            HomeRules::TimerText(feverStill, feverLeft, UserState::IsFullHeart(), heartLeft);
        SetTimer(text);
        SetFeverUI(feverStill);
        EventHandler::Get().onHearTimerFlow.Raise(text);
        co_await engine::WaitSeconds(1);
    }
}

engine::Routine HomeUI::WaitForEveryPopupCloseOnStageClear() {
    auto closed = [this] { return IsEveryPopupClosed(); };  // named: see docs/architecture.md
    co_await engine::WaitUntil(closed);
    // The two frames leave room for a popup that opens just after another closes; the second wait
    // then holds until that one is closed too.
    co_await engine::WaitFrames(2);
    co_await engine::WaitUntil(closed);
    // The record is looked up only after the waits, as it may have changed meanwhile. With 1 or 3
    // places opened, nothing is raised.
    if (const UserInfo* user = UserInfo::userInfo.get(); user && user->openedPlaceNum == 2)
        EventHandler::Get().onGuide_nextPlace.Raise(0);
}

}  // namespace qx
