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

// The built-in mission list, made afresh each time the list is opened.
class MissionInfoManager {
  public:
    std::map<MissionType, MissionData> missions;

    MissionInfoManager();
    const MissionData* GetMissionData(MissionType type) const;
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
};

}  // namespace qx
