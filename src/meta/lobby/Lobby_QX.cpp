/*
 * Sets up the lobby's normal mode button, button column, place card and badges, then lets server
 * answers fill in the rest. InitLobby finds the button first, because the layout, badge and
 * countdown steps all work on it. The welcome reward and the time left run as routines that wait
 * for ServerAPIManager, so the screen is usable before they finish. A tap on the normal mode
 * button starts another routine, which fetches pictures where the place needs them and only then
 * changes scene.
 */
#include "meta/lobby/Lobby_QX.h"

#include <vector>

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/MissionInfo.h"
#include "data/PlaceInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/WorkInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserState.h"
#include "meta/lobby/LobbyRules.h"
#include "meta/mail/CreditItem.h"
#include "meta/mail/Popup_Receive.h"
#include "meta/places/PlaceCards.h"
#include "net/ServerAPIManager.h"
#include "render/Screen.h"
#include "routine/Scheduler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

engine::RectTransform* RectOf(engine::Button* button) {
    return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

int Lobby_QX::placeType() const { return GameConstant::TYPE_PLACE_QX; }

void Lobby_QX::InitLobby() {
    LobbyBase::InitLobby();
    btn_normalMode = FindButton("Btn_normalMode");
    if (btn_normalMode)
        btn_normalMode->onClick.Subscribe(*this, [this] { engine::StartRoutine(*this, GoToNormalMode()); });
    // 1536 x 2048 gives 0.75 and gets the compact column; 1080 x 1920 gives 0.5625 and keeps the
    // layout's own.
    if (LobbyRules::IsWideScreen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())))
        CompactColumn();
    engine::StartRoutine(*this, SetByNews());
    ShowNewContents();
    SetNormalModeBtn();
    SetPlaceCard();
}

// The card is the place list's, so that the lobby shows the place's picture
// just as the list does; it keeps its own picture while the place has none.
void Lobby_QX::SetPlaceCard() {
    auto* card = gameObject().FindComponent<PlaceContent>("PlaceCard");
    if (!card) return;
    // currPlaceNum counts from 1 and the place list from 0, so place 3 is index 2. Without a user
    // the index is -1, the value of PlaceContent::PLACENO_END.
    const int index = UserInfo::userInfo ? UserInfo::userInfo->currPlaceNum - 1 : -1;
    card->InitialSet(index);
    auto place = TotalInfo::GetPlace_idx(index);
    if (engine::GameObject* progress = card->gameObject().FindChild("Progress"))
        progress->SetActive(place && !place->puzzles.empty());
}

// Shrinks the three buttons, then restacks them below the normal mode button. A missing button is
// skipped, and so is each placement that involves it.
void Lobby_QX::CompactColumn() {
    engine::Button* column[] = {btn_normalMode.get(), btn_rankingMode.get(), btn_store.get()};
    for (engine::Button* button : column) {
        if (auto* rect = RectOf(button)) {
            const auto size = rect->sizeDelta();
            rect->SetSizeDelta({size.x, size.y * kCompactHeightFactor});
        }
        if (auto* label = button ? button->gameObject().FindComponent<engine::Text>("Text_btn") : nullptr)
            label->fontSize = kCompactFontSize;
    }
    if (auto* timeRemain = btn_normalMode ? btn_normalMode->gameObject().FindComponent<engine::RectTransform>(
                                                "Text_timeRemain")
                                          : nullptr) {
        auto pos = timeRemain->anchoredPosition();
        timeRemain->SetAnchoredPosition({pos.x, pos.y + 10});
    }
    // Runs from the top down, since each button is placed from the one above after that one has
    // moved: with the first at y = 0 the others land at -150 and -300. They also take over its x.
    for (int i = 1; i < 3; ++i) {
        auto* above = RectOf(column[i - 1]);
        auto* below = RectOf(column[i]);
        if (!above || !below) continue;
        const auto pos = above->anchoredPosition();
        below->SetAnchoredPosition({pos.x, pos.y - kCompactStep});
    }
}

void Lobby_QX::ShowNewContents() {
    LobbyBase::ShowNewContents();
    if (btn_normalMode)
        if (engine::GameObject* badge = btn_normalMode->gameObject().FindChild("NewContent"))
            badge->SetActive(UserState::IsNewContents);
    SetBadge(btn_mall.get(), seq_mall, true);
}

// Until an answer has been read, the news entry stays and the reward can still be claimed. Once
// one has, the entry goes even when the mission was not completed.
engine::Routine Lobby_QX::SetByNews() {
    UserInfo* user = UserInfo::userInfo.get();
    auto* sam = ServerAPIManager::sam;
    if (!user || !sam || !user->news.count(kNewUserNews)) co_return;
    co_await sam->ClearInviteMission();
    std::string reply;
    if (!sam->c_get_json_clearInviteMission || !sam->c_get_json_clearInviteMission->TryGetData(reply))
        co_return;  // asked again on the next visit
    const MissionInfoManager missions;
    if (LobbyRules::IsInviteCleared(reply))
        if (const MissionData* mission = missions.GetMissionData(MissionType::InstallReward)) {
            // The popup is filled before the credit, so its page already exists when CreditItem
            // announces a duplicate that turns into coins.
            OnReceive(mission->rewardItemNo, mission->rewardCount, "환영합니다!");
            CreditItem(mission->rewardItemNo, mission->rewardCount);
        }
    UserInfoHandler::RemoveNews(kNewUserNews);
    // Saved last, after both the credit and the removal of the news entry.
    sam->SaveServerData();
}

engine::Routine Lobby_QX::SetAdventureModeTimeRemain() {
    auto* sam = ServerAPIManager::sam;
    DateTime now = DateTime::Now();
    if (sam) {
        co_await sam->GetCurrSysTime();
        std::string reply;
        const bool read = sam->c_get_json_currTime && sam->c_get_json_currTime->TryGetData(reply);
        // The device's time is read again here, because the wait for the server may have taken a
        // while.
        now = LobbyRules::ServerTimeOr(read ? &reply : nullptr, DateTime::Now());
    }
    if (!btn_normalMode || !ScheduleInfo::si) co_return;
    if (auto* text = btn_normalMode->gameObject().FindComponent<engine::Text>("Text_timeRemain"))
        text->SetText(LobbyRules::AdventureTimeRemainText(ScheduleInfo::si->endDate, now));
}

// Only a place of type TYPE_PLACE_QX shows a countdown; for others, or with no current place, the
// text is hidden and the label moved.
void Lobby_QX::SetNormalModeBtn() {
    auto place = TotalInfo::GetCurrPlaceInfo();
    if (place && place->type == GameConstant::TYPE_PLACE_QX) {
        engine::StartRoutine(*this, SetAdventureModeTimeRemain());
        return;
    }
    if (!btn_normalMode) return;
    engine::GameObject& button = btn_normalMode->gameObject();
    if (engine::GameObject* timeRemain = button.FindChild("Text_timeRemain")) timeRemain->SetActive(false);
    if (auto* label = button.FindComponent<engine::RectTransform>("Text_btn")) label->SetAnchoredPosition({250, 0});
}

engine::Routine Lobby_QX::GoToNormalMode() {
    UserState::IsNewContents = false;
    auto place = TotalInfo::GetCurrPlaceInfo();
    if (!place) co_return;
    // The scene loads only after this wait, so the work pictures have been requested and answered
    // or given up first.
    if (place->type == GameConstant::TYPE_PLACE_NORMAL) co_await GetReadyForPlace(place);
    SceneHandler::LoadScene_currPlace();
}

// Takes the place by value so that the routine shares ownership of it across its waits. Pictures
// are requested one after another.
engine::Routine Lobby_QX::GetReadyForPlace(std::shared_ptr<PlaceInfo> place) {
    std::vector<std::shared_ptr<WorkInfo>> queue;
    auto* sam = ServerAPIManager::sam;
    if (!place || !sam || !place->IsNotReady(queue)) co_return;
    for (const auto& work : queue) {
        // The callback holds its own reference, which keeps the work alive until its picture is
        // stored.
        std::shared_ptr<WorkInfo> target = work;
        ServerAPIManager::PictureCallback store = [target](PictureRef picture) { target->SetSprite(picture); };
        co_await sam->GetSprite_work(work->workId, work->imgNo, store);
    }
}

// Only displays the item; the caller does the crediting.
void Lobby_QX::OnReceive(int item, int num, const std::string& title) {
    Popup_Receive* popup = popupReceive();
    if (!popup) return;
    popup->Receive({{item, num}}, title);
    popup->OpenPopup();
}

}  // namespace qx
