#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/DateTime.h"
#include "data/MissionType.h"

namespace qx {

// One mission of the mission list.
struct MissionData {
    MissionType missionType = MissionType::Normal;
    std::string title;
    std::string explanation;
    int rewardItemNo = 0;
    int rewardCount = 0;
    std::string text_btn;
};

// The mission list of the server's content; a debug build adds a test mission.
class MissionInfoManager {
  public:
    std::map<MissionType, MissionData> missions;

    MissionInfoManager();
    // From the mission-list answer; records that do not read are skipped.
    // Nothing when the answer cannot be read.
    static std::optional<MissionInfoManager> FromJsonText(const std::string& text);
    const MissionData* GetMissionData(MissionType type) const;

    static inline std::shared_ptr<MissionInfoManager> mm;
};

// Wire (LMT): the times the user last did each mission, all texts.
struct LastMissionTime_Temp {
    std::string qxUserId;
    std::string qxKakaotalkShareTime;
    std::string qxBrowsingTime;
    std::string qxPurchaseTime;
    std::string qxInstallRewardTime;
    std::string qxRankTicketTime;
};

class LastMissionTime {
  public:
    static constexpr const char* EMPTY_TIME = "0000-00-00 00:00:00";

    std::string userId;
    std::string s_KakaotalkShareTime = EMPTY_TIME;
    std::string s_BrowsingTime = EMPTY_TIME;
    std::string s_PurchaseTime = EMPTY_TIME;
    std::string s_InstallRewardTime = EMPTY_TIME;
    std::string s_rankTicketTime = EMPTY_TIME;
    DateTime KakaotalkShareTime;
    DateTime BrowsingTime;
    DateTime PurchaseTime;
    DateTime InstallRewardTime;
    DateTime rankTicketTime;

    LastMissionTime() = default;
    explicit LastMissionTime(const LastMissionTime_Temp& temp);
    static std::optional<LastMissionTime> FromJsonText(const std::string& text);

    static inline std::shared_ptr<LastMissionTime> lmt;
    // Times are loaded and the browsing mission was not done today.
    static bool HaveAvailableMission();
    // One free rank ticket in each half day (00:00-12:00, 12:00-24:00).
    static bool CanGetRankTicket();
    static void UpdateRankTicketTime_local();
    // Whether the mission has paid in its period by these times: the free rank
    // tickets in this half day, the others today. False without times.
    static bool PaidInThisPeriod(MissionType type);
};

}  // namespace qx
