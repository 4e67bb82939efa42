#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qx {

// Ranking rewards. Wire: one line of "resultData".
struct RankReward_oneLine {
    int qxEventRanking = 0;
    int qxItemCnt = 0;
    int qxItemNo = 0;
};

struct RankReward {
    int rank = 0;
    int itemNum = 0;  // the item id
    int num = 0;      // how many
    std::string rewardName = "아이템";
    std::string explanation;
};

class RankRewardInfo {
  public:
    // Rank -> its rewards in line order.
    std::map<int, std::vector<RankReward>> rankRewards;

    // A missing or empty "resultData" gives an empty table.
    static std::optional<RankRewardInfo> FromJsonText(const std::string& text);

    static inline std::shared_ptr<RankRewardInfo> rankRewardInfo;
};

// Daily rewards. Wire (DT): {"resultData": {"qxDay", "qxItemNo", "qxItemCnt"}}.
struct DailyRewardInfo_temp {
    int qxDay = 0;
    int qxItemNo = 0;
    int qxItemCnt = 0;
};

struct DailyRewardInfo {
    int day = 0;
    int rewardNo = 0;  // the item id
    int rewardCount = 0;
};

class DailyRewardInfoManager {
  public:
    // Day -> its reward; a second reward for a day is ignored.
    std::map<int, DailyRewardInfo> missions;

    // Reads one day's answer; nothing when it cannot be read.
    static std::optional<DailyRewardInfo> DayFromJsonText(const std::string& text);
    // Built from the answers of the days, one request each.
    static DailyRewardInfoManager FromDayAnswers(const std::vector<std::string>& answers);
    void Add(const DailyRewardInfo& reward) { missions.emplace(reward.day, reward); }
    std::optional<DailyRewardInfo> GetDayReward(int day) const;

    static inline std::shared_ptr<DailyRewardInfoManager> drm;
};

}  // namespace qx
