/*
 * Turns two server answers, the mission list and the times of the user's last missions, into
 * objects, and decides from those times whether a mission has already paid in its current period.
 * A bad record in the list is dropped and the rest kept, while one unreadable field rejects the
 * whole set of times. The period checks read the shared lmt and answer false until it is set.
 */
#include "data/MissionInfo.h"

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/WireReader.h"

namespace qx {

MissionInfoManager::MissionInfoManager() {
#ifndef NDEBUG
    MissionData normal;
    normal.missionType = MissionType::Normal;
    normal.title = "테스트";
    normal.explanation = "TESTEST";
    normal.rewardItemNo = GameConstant::ITEMID_TICKET;
    normal.rewardCount = 99;
    normal.text_btn = "미션하기";
    missions.emplace(normal.missionType, normal);
#endif
}

std::optional<MissionInfoManager> MissionInfoManager::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data || !data->is_array()) return std::nullopt;
    MissionInfoManager manager;
    for (const auto& record : *data) {
        WireReader in(record);
        MissionData mission;
        const int type = in.Int("qxMissionType");
        mission.title = in.Str("qxTitle");
        mission.explanation = in.Str("qxExplanation");
        mission.rewardItemNo = in.Int("qxRewardItemNo");
        mission.rewardCount = in.Int("qxRewardCount");
        mission.text_btn = in.Str("qxButtonText");
        // The range is checked before the cast, so missionType holds a listed kind: 6 passes,
        // while -1 and 7 are skipped with their record.
        if (!in.ok() || type < 0 || type > static_cast<int>(MissionType::GetRankTicket)) continue;
        mission.missionType = static_cast<MissionType>(type);
        // Assignment lets the last record of a type win, and lets a server record of type Normal
        // replace the debug build's test mission.
        manager.missions[mission.missionType] = mission;
    }
    return manager;
}

const MissionData* MissionInfoManager::GetMissionData(MissionType type) const {
    auto found = missions.find(type);
    return found == missions.end() ? nullptr : &found->second;
}

namespace {

std::string OrEmptyTime(const std::string& text) {
    return text.empty() ? LastMissionTime::EMPTY_TIME : text;
}

}  // namespace

// Members are initialised in the order the header declares them, so the s_ texts must stay
// declared above the DateTime fields that are parsed from them.
LastMissionTime::LastMissionTime(const LastMissionTime_Temp& temp)
    : userId(temp.qxUserId),
      s_KakaotalkShareTime(OrEmptyTime(temp.qxKakaotalkShareTime)),
      s_BrowsingTime(OrEmptyTime(temp.qxBrowsingTime)),
      s_PurchaseTime(OrEmptyTime(temp.qxPurchaseTime)),
      s_InstallRewardTime(OrEmptyTime(temp.qxInstallRewardTime)),
      s_rankTicketTime(OrEmptyTime(temp.qxRankTicketTime)),
      KakaotalkShareTime(DataProcesser::Get_dateTime_fromServerTime(s_KakaotalkShareTime)),
      BrowsingTime(DataProcesser::Get_dateTime_fromServerTime(s_BrowsingTime)),
      PurchaseTime(DataProcesser::Get_dateTime_fromServerTime(s_PurchaseTime)),
      InstallRewardTime(DataProcesser::Get_dateTime_fromServerTime(s_InstallRewardTime)),
      rankTicketTime(DataProcesser::Get_dateTime_fromServerTime(s_rankTicketTime)) {}

std::optional<LastMissionTime> LastMissionTime::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data) return std::nullopt;
    WireReader in(*data);
    LastMissionTime_Temp temp;
    temp.qxUserId = in.Str("qxUserId");
    temp.qxKakaotalkShareTime = in.Str("qxKakaotalkShareTime");
    temp.qxBrowsingTime = in.Str("qxBrowsingTime");
    temp.qxPurchaseTime = in.Str("qxPurchaseTime");
    temp.qxInstallRewardTime = in.Str("qxInstallRewardTime");
    temp.qxRankTicketTime = in.Str("qxRankTicketTime");
    if (!in.ok()) return std::nullopt;
    return LastMissionTime(temp);
}

bool LastMissionTime::HaveAvailableMission() {
    return lmt && DateTime::Today() != lmt->BrowsingTime.Date();
}

bool LastMissionTime::CanGetRankTicket() {
    if (!lmt) return false;
    // Now is read once, so noon and the date belong to the same moment. At 15:00 a ticket taken at
    // 11:59 allows another and one taken at 12:00 does not; at 09:00 a ticket from yesterday 20:00
    // allows one, and one from today 00:10 does not.
    DateTime now = DateTime::Now();
    DateTime noon = now.Date().AddSeconds(12 * 3600);
    if (now >= noon) return lmt->rankTicketTime < noon;
    return lmt->rankTicketTime.Date() != now.Date();
}

// Sets the parsed time and its text together so that the two agree; CanGetRankTicket then answers
// false until the next half day.
void LastMissionTime::UpdateRankTicketTime_local() {
    if (!lmt) return;
    lmt->rankTicketTime = DateTime::Now();
    lmt->s_rankTicketTime = DataProcesser::Get_serverTime_fromDateTime(lmt->rankTicketTime);
}

bool LastMissionTime::PaidInThisPeriod(MissionType type) {
    // Needed before the switch: without times CanGetRankTicket is false, and its negation below
    // would report the ticket as paid.
    if (!lmt) return false;
    const DateTime today = DateTime::Today();
    switch (type) {
        case MissionType::KakaoTalkShare:
            return lmt->KakaotalkShareTime.Date() == today;
        case MissionType::Browsing:
            return lmt->BrowsingTime.Date() == today;
        case MissionType::Purchase:
            return lmt->PurchaseTime.Date() == today;
        case MissionType::InstallReward:
            return lmt->InstallRewardTime.Date() == today;
        case MissionType::GetRankTicket:
            return !CanGetRankTicket();
        default:
            return false;
    }
}

}  // namespace qx
