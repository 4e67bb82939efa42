/*
 * Runs the ranking screen from local data to server data. Start launches a routine that wires the
 * scene, draws the own card from the local profile and then waits for the ranking, after which the
 * list and the own card are filled from RankInfo::rankInfo. Update watches the board's position
 * each frame; a deep enough pull, once released, starts a refresh that repeats the request and
 * refills the list. Rewards follow their own path: a mask stays up until
 * RankRewardInfo::rankRewardInfo exists.
 */
#include "meta/rank/RankScene.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/RankInfo.h"
#include "data/RewardInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserState.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "meta/profile/Popup_Profile.h"
#include "meta/rank/RankCard.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/RankScrollView.h"
#include "net/ServerAPIManager.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

void RankScene::Awake() {
    // One ranking screen at a time.
    if (rankScene && rankScene != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    rankScene = this;
}

// A second instance turned away in Awake never became rankScene, so this check keeps its end from
// clearing the pointer to the live one.
void RankScene::OnDestroy() {
    if (rankScene == this) rankScene = nullptr;
}

void RankScene::Start() {
    engine::StartRoutine(this, Enter());
}

engine::Routine RankScene::Enter() {
    EventHandler::Get().playBGM.Raise(0);
    // Set up first, so that the screen answers taps and shows the own card
    // from the local profile while the ranking loads.
    InitRankScene();
    SetRankRewards();
    ShowCountdown();
    // Without a server manager the wait is skipped, and the steps below still run with whatever
    // ranking is present.
    if (ServerAPIManager* sam = ServerAPIManager::sam) co_await sam->GetRankInfo();
    loaded_ = true;
    if (scrollView) scrollView->SetScrollRect();
    SetRank();
    // The text is a snapshot that Update does not renew, so it is computed again after the wait.
    ShowCountdown();
}

void RankScene::InitRankScene() {
    const char* names[4][2] = {{"Card_other", "Card_me"}, {"Number_1", "Card_1"},
                               {"Number_2", "Card_2"}, {"Number_3", "Card_3"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            cardSprites[row][column] =
                engine::Resources::LoadSprite(std::string("02_Home/Rank/") + names[row][column]);
    engine::GameObject& o = gameObject();
    if (engine::GameObject* mine = o.Find("Rank/MyProfile/RankCard")) myCard = mine->GetComponent<RankCard>();
    r_content = o.Find("Rank/Viewport/Content");
    scrollView = o.FindComponent<RankScrollView>("Rank");
    btn_back = o.FindComponent<engine::Button>("Btn_back");
    btn_gameStart = o.FindComponent<engine::Button>("Btn_gameStart");
    text_refreshTime = o.FindComponent<engine::Text>("Rank/Text_refreshTime");
    refreshMarker = o.FindComponent<engine::RectTransform>("Rank/Viewport/Refresh");
    rewardMask = o.FindChild("RewardMask");
    touchGuard = o.FindChild("TouchGuard");
    if (engine::GameObject* popup = o.FindChild("Popup_profile")) {
        popup_profile = popup->GetComponent<Popup_Profile>();
        // The popup shares the guard object whose tap hides it, as subscribed below.
        if (popup_profile) popup_profile->touchGuard = touchGuard;
    }
    if (btn_back) btn_back->onClick.Subscribe(*this, [] { SceneHandler::LoadScene_lobby(); });
    if (btn_gameStart)
        btn_gameStart->onClick.Subscribe(*this, [this] { engine::StartRoutine(this, TryStartClassic()); });
    if (auto* guard = touchGuard ? touchGuard->GetComponent<engine::Button>() : nullptr)
        guard->onClick.Subscribe(*this, [this] {
            if (popup_profile) popup_profile->Hide();
        });
    for (const char* path : {"Rank/MyProfile/RankCard/UserProfile/Image_profile", "Rank/MyProfile/RankCard"})
        if (auto* tap = o.FindComponent<engine::Button>(path)) tap->onClick.Subscribe(*this, [this] { ModifyProfile(); });
    // These two calls need the references looked up above: r_content for the clearing, myCard for
    // the local profile.
    ResetRank();
    SetMyProfile_byLocal();
}

void RankScene::ResetRank() {
    if (!r_content) return;
    while (r_content->childCount() > 0) {
        engine::GameObject* left = r_content->GetChild(r_content->childCount() - 1);
        // Detaching lowers childCount at once, which the loop relies on to end, whenever Destroy
        // does its work.
        left->SetParent(nullptr);
        engine::GameObject::Destroy(left);
    }
}

void RankScene::SetMyProfile_byLocal() {
    if (!MyProfile::myProfile) MyProfile::BuildFromUserRecord(UserInfo::userInfo ? UserInfo::userInfo->userId : "");
    if (!myCard || !MyProfile::myProfile) return;
    // Works on a copy, so that clearing num for the card leaves the shared profile as it is.
    UserProfile local = *MyProfile::myProfile;
    if (!MyProfile::isRightData) local.num = 0;
    myCard->InitRankCard(local);
    myCard->ShowContent(false);
    myCard->SetMyCard(true);
}

void RankScene::SyncMyProfile() {
    const auto& ranking = RankInfo::rankInfo;
    if (!myCard || !ranking || !ranking->hasMyProfile) return;
    myCard->InitRankCard(ranking->myProfile);
    myCard->ShowContent(false);
    myCard->SetMyCard(false);
}

void RankScene::SetRank() {
    const auto& ranking = RankInfo::rankInfo;
    // An empty or absent ranking leaves the own card as it was last drawn.
    if (ranking && !ranking->rank.empty()) SyncMyProfile();
}

// Can be called again at any time: it sets the mask from the present state, and the card's reward
// is drawn only once the reward data is there.
void RankScene::SetRankRewards() {
    const bool loaded = RankRewardInfo::rankRewardInfo != nullptr;
    if (rewardMask) rewardMask->SetActive(!loaded);
    if (loaded && myCard) myCard->SetRankReward();
}

void RankScene::TrySetRankingBoard() {
    // Stopping the earlier routine first means a new pull replaces a refresh still waiting instead
    // of running beside it.
    refresh_.Stop();
    refresh_ = engine::StartRoutine(this, SetRankingBoard_c());
}

engine::Routine RankScene::SetRankingBoard_c() {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    co_await sam->GetRankInfo();
    SetRank();
    if (scrollView) scrollView->Refill();
    // Rewards are requested only while none are held; the ranking is requested on every refresh.
    // The new ranking is already on screen during this second wait.
    if (!RankRewardInfo::rankRewardInfo) co_await sam->GetRankRewardInfo();
    SetRankRewards();
}

engine::Routine RankScene::TryStartClassic() {
    if (btn_gameStart) btn_gameStart->interactable = false;
    if (UserState::CanPlayRankMode())
        SceneHandler::LoadScene_puzzle_rank();
    else
        EventHandler::Get().onEntryTicketLack.Raise(99);
    if (btn_gameStart) btn_gameStart->interactable = true;
    co_return;
}

// A negative y means the board is pulled below its rest position. At y = -200 the depth is 200 and
// the marker goes to -100; letting go then refreshes, since 200 is over 150. At exactly -150 it
// does not.
void RankScene::OnDragRank(engine::Vec2 pos) {
    if (pos.y >= 0 || !refreshMarker) return;
    const float depth = -pos.y;
    // The marker sits in the middle of the gap the pull opens above the board.
    refreshMarker->SetAnchoredPosition({kMarkerHome.x, -depth / 2});
    if (!RankRules::ShouldRefresh(depth, engine::Input::GetMouseButtonUp(0))) return;
    refreshMarker->SetAnchoredPosition(kMarkerHome);
    TrySetRankingBoard();
}

void RankScene::ModifyProfile() {
    if (popup_profile) popup_profile->Show();
}

void RankScene::ShowCountdown() {
    if (!text_refreshTime) return;
    // Past the reset time this difference is zero or negative, and SecondsToReset moves it on to
    // the next week.
    const auto seconds = (DataProcesser::GetRankInitTime() - DateTime::Now()).count();
    text_refreshTime->SetText(RankRules::CountdownText(RankRules::SecondsToReset(seconds)));
}

void RankScene::Update() {
    // The pull is polled before the Escape check, whose early return would otherwise skip it on
    // frames without that key press.
    if (r_content)
        if (auto* board = r_content->GetComponent<engine::RectTransform>()) OnDragRank(board->anchoredPosition());
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Escape closes an open popup first; it takes another press to leave for the lobby.
    if (popup_profile && popup_profile->gameObject().activeSelf()) {
        popup_profile->Hide();
        return;
    }
    SceneHandler::LoadScene_lobby();
}

}  // namespace qx
