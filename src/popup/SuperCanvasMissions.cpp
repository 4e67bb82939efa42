// The cross-scene canvas's mission routing: results from the partner shop's
// page, the free rank tickets, invitations and explicit rewards.
#include <functional>
#include <optional>

#include "data/GameConstant.h"
#include "data/user/CurrentUser.h"
#include "net/ServerAPIManager.h"
#include "popup/Popup_Ok.h"
#include "popup/SuperCanvas.h"
#include "popup/mission/Popup_MissionComplete.h"
#include "popup/mission/Popup_MissionFail.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"

namespace qx {
namespace {

// The mission a result's type text names.
std::optional<MissionType> MissionOfPageType(const std::string& type) {
    // The match is exact. Any other text gives nullopt, and CompleteMission then works from the
    // current mission.
    if (type == "kakaoTalkShare") return MissionType::KakaoTalkShare;
    if (type == "browsingMission") return MissionType::Browsing;
    if (type == "purchaseMission") return MissionType::Purchase;
    if (type == "installRewardMission") return MissionType::InstallReward;
    return std::nullopt;
}

const MissionData* Catalogue(MissionType type) {
    return MissionInfoManager::mm ? MissionInfoManager::mm->GetMissionData(type) : nullptr;
}

// The missions the server records before they pay (once per period).
bool RecordedByTheServer(MissionType type) {
    // Relies on the order of the enumerators: a type inserted before InstallReward would become a
    // recorded mission.
    return static_cast<int>(type) <= static_cast<int>(MissionType::InstallReward);
}

}  // namespace

void SuperCanvas::OnMissionDone(const std::string& type, const std::string& title,
                                const std::string& description, bool isSuccessed) {
    if (isSuccessed)
        OnMissionComplete(type, title, description);
    else
        OnMissionFail(type, title, description);
}

void SuperCanvas::OnMissionComplete(const std::string& type, const std::string& title,
                                    const std::string& description) {
    engine::StartRoutine(this, CompleteMission(type, title, description));
}

// The strings are taken by value because the routine can suspend and outlive the references that
// OnMissionComplete was given.
engine::Routine SuperCanvas::CompleteMission(std::string type, std::string title,
                                             std::string description) {
    // The catalogue has to be loaded before the lookups below, since Catalogue answers null
    // without it.
    if (!MissionInfoManager::mm && ServerAPIManager::sam)
        co_await ServerAPIManager::sam->GetMissionInfo();
    // A result that names its mission pays that one; an invitation's result comes
    // without the player having started anything.
    if (auto named = MissionOfPageType(type)) {
        if (const MissionData* mission = Catalogue(*named)) _currMission = *mission;
    } else if (_currMission.rewardCount <= 0) {
        if (const MissionData* mission = Catalogue(MissionType::InstallReward))
            _currMission = *mission;
    }
    // `mode` decides what a success leads to. In the two puzzle modes the confirmation dialog
    // opens and PayMission is not run; the heart of the start mode is granted inside SetPopup. A
    // mode not listed here does nothing.
    switch (mode) {
        case GameConstant::MISSION_MODE_PUZZLE_CONTINUE_WEBGL:
        case GameConstant::MISSION_MODE_PUZZLE_START_WEBGL:
            if (popup_ok) {
                popup_ok->SetPopup(mode);
                popup_ok->OpenPopup();
            }
            co_return;
        case GameConstant::MISSION_MODE_NORMAL_WEBGL:
        case GameConstant::MISSION_MODE_COINLACK_WEBGL:
        case GameConstant::MISSION_MODE_NORMAL:  // the lobby's list pays as well
            co_await PayMission(_currMission, type, title, description);
            co_return;
        default:
            co_return;
    }
}

// For a recorded mission the order is: refresh the times, stop if this period is already paid,
// post the new time, and show the reward only when the server has answered with data. Other
// missions go straight to the dialog. `mission` is a copy, so a change of _currMission during a
// wait does not alter what is paid.
engine::Routine SuperCanvas::PayMission(MissionData mission, std::string type, std::string title,
                                        std::string description) {
    // Checked before anything is posted, so a period is not used up when there is no reward or no
    // dialog to show it.
    if (mission.rewardCount <= 0 || !popup_missionComplete) co_return;
    if (RecordedByTheServer(mission.missionType)) {
        co_await UpdateUserMissionData();
        // A failed fetch has already raised the network error, whose retry refreshes the times but
        // does not resume this payment. The flag also stays false without a server manager, which
        // is why `sam` is used unchecked below.
        if (!missionTimesFetched_) co_return;
        if (LastMissionTime::PaidInThisPeriod(mission.missionType)) {
            OnMissionFail(type, kPaidAlreadyTitle, kPaidAlreadyText);
            co_return;
        }
        co_await ServerAPIManager::sam->UpdateUserMissionTime(
            static_cast<int>(mission.missionType));
        std::string recorded;
        // The awaited call hands back no result; the request it leaves here tells whether the post
        // succeeded.
        auto& request = ServerAPIManager::sam->c_post_json_missionTime;
        if (!request || !request->TryGetData(recorded)) co_return;  // refused or unanswered
    }
    popup_missionComplete->SetPopup(mission, type, title, description);
    popup_missionComplete->OpenPopup();
    // MissionContent reacts to this event by disabling the row of the same type, so of the
    // missions paid here only Browsing is marked done this way.
    if (mission.missionType == MissionType::Browsing) EventHandler::Get().onMissionDone.Raise(mission);
    // Started on the server manager rather than awaited, so this routine ends without waiting for
    // the save.
    if (ServerAPIManager::sam)
        engine::StartRoutine(ServerAPIManager::sam, ServerAPIManager::sam->SaveTotalUserInfo());
}

void SuperCanvas::OnMissionFail(const std::string& type, const std::string& title,
                                const std::string& description) {
    if (!popup_missionFail) return;
    popup_missionFail->SetPopup(type, title, description);
    popup_missionFail->OpenPopup();
}

// Only the invitee's token is used. The dialog opens only when the request came back with data;
// otherwise nothing is shown.
engine::Routine SuperCanvas::OnInviteMission(std::string, std::string, std::string,
                                             std::string inviteeToken, bool) {
    if (!ServerAPIManager::sam) co_return;
    co_await ServerAPIManager::sam->DoInviteMission(inviteeToken);
    std::string data;
    auto& request = ServerAPIManager::sam->c_post_json_inviteMission;
    if (request && request->TryGetData(data) && popup_ok) popup_ok->OpenPopup_inviteMission();
}

void SuperCanvas::OnGetRankTicket() {
    if (const MissionData* mission = Catalogue(MissionType::GetRankTicket)) _currMission = *mission;
    // When the catalogue has no ticket mission, _currMission still holds an earlier one; the type
    // check keeps that from being shown as a ticket reward.
    if (!popup_missionComplete || _currMission.missionType != MissionType::GetRankTicket) return;
    popup_missionComplete->SetPopup(_currMission, "", kRankTicketTitle, "");
    popup_missionComplete->OpenPopup();
    EventHandler::Get().onMissionDone.Raise(_currMission);
}

// Both refusals come before the post, so a refused player's ticket time is not updated. The dialog
// gets false when the time rule refuses and true when the ticket limit does, or when there is no
// current user.
engine::Routine SuperCanvas::OnClick_btn_getRankTicket() {
    if (!MissionInfoManager::mm && ServerAPIManager::sam)
        co_await ServerAPIManager::sam->GetMissionInfo();
    co_await UpdateUserMissionData();
    if (!missionTimesFetched_) co_return;
    if (!LastMissionTime::CanGetRankTicket()) {
        if (popup_failGetRankTicket) popup_failGetRankTicket->OpenPopup_mode(false);
        co_return;
    }
    // With the limit of 6, a player holding 5 tickets may take one more and a player holding 6 is
    // refused.
    if (!CurrentUser() || CurrentUser()->rankTicketNum >= kFreeRankTicketLimit) {
        if (popup_failGetRankTicket) popup_failGetRankTicket->OpenPopup_mode(true);
        co_return;
    }
    co_await ServerAPIManager::sam->UpdateRankTicketTime();
    std::string recorded;
    auto& request = ServerAPIManager::sam->c_post_json_missionTime;
    if (!request || !request->TryGetData(recorded)) co_return;
    // Done only after the server has accepted, so a failed post leaves the local ticket time as it
    // was.
    LastMissionTime::UpdateRankTicketTime_local();
    OnGetRankTicket();
    co_await ServerAPIManager::sam->SaveTotalUserInfo();
}

engine::Routine SuperCanvas::UpdateUserMissionData() {
    // Cleared first so that an earlier success cannot pass for this one. The flag is the routine's
    // only result, and callers have to check it after awaiting.
    missionTimesFetched_ = false;
    if (!ServerAPIManager::sam) co_return;
    co_await ServerAPIManager::sam->GetUserMissionTime();
    std::string data;
    auto& request = ServerAPIManager::sam->c_get_json_missionTimeInfo;
    if (request && request->TryGetData(data))
        if (auto times = LastMissionTime::FromJsonText(data)) {
            // Replaced only by an answer that parsed, so after a failure the times fetched earlier
            // stay in place.
            LastMissionTime::lmt = std::make_shared<LastMissionTime>(std::move(*times));
            missionTimesFetched_ = true;
            co_return;
        }
    // The retry may run long after this routine has ended, so it holds a reference and tests it
    // instead of capturing a bare `this`.
    std::function<void()> retry = [self = engine::Ref<SuperCanvas>(this)] {
        if (self) engine::StartRoutine(self.get(), self->UpdateUserMissionData());
    };
    EventHandler::Get().onNetworkError.Raise("", 2, retry);
}

// Shows the given item and count as they are. It does not go through PayMission, so no period is
// checked and nothing is recorded here.
void SuperCanvas::SetReward(const std::string& title, const std::string& subTitle, int rewardId,
                            int rewardCount) {
    if (!popup_missionComplete) return;
    popup_missionComplete->SetPopup_exact(title, subTitle, rewardId, rewardCount);
    popup_missionComplete->OpenPopup();
}

}  // namespace qx
