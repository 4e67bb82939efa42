/*
 * Reads two kinds of rewards: ranking rewards, grouped by rank from one answer, and daily rewards,
 * gathered from one answer per day. A bad line rejects the whole ranking table, whereas a bad day
 * is left out and the other days stay.
 */
#include "data/RewardInfo.h"

#include "data/WireReader.h"

namespace qx {

std::optional<RankRewardInfo> RankRewardInfo::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    RankRewardInfo info;
    const auto* data = ResultData(*json);
    // No data counts as "no rewards" here, while DayFromJsonText treats it as a failure.
    if (!data) return info;
    if (!data->is_array()) return std::nullopt;
    for (const auto& element : *data) {
        WireReader in(element);
        RankReward_oneLine line;
        line.qxEventRanking = in.Int("qxEventRanking");
        line.qxItemCnt = in.Int("qxItemCnt");
        line.qxItemNo = in.Int("qxItemNo");
        if (!in.ok()) return std::nullopt;
        RankReward reward;
        reward.rank = line.qxEventRanking;
        reward.itemNum = line.qxItemNo;
        reward.num = line.qxItemCnt;
        // Two lines for rank 1 both end up in the list of rank 1, in line order.
        info.rankRewards[reward.rank].push_back(reward);
    }
    return info;
}

std::optional<DailyRewardInfo> DailyRewardInfoManager::DayFromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data) return std::nullopt;
    WireReader in(*data);
    DailyRewardInfo_temp temp;
    temp.qxDay = in.Int("qxDay");
    temp.qxItemNo = in.Int("qxItemNo");
    temp.qxItemCnt = in.Int("qxItemCnt");
    if (!in.ok()) return std::nullopt;
    // The values follow the field order of DailyRewardInfo: day, item id, count.
    return DailyRewardInfo{temp.qxDay, temp.qxItemNo, temp.qxItemCnt};
}

DailyRewardInfoManager DailyRewardInfoManager::FromDayAnswers(
    const std::vector<std::string>& answers) {
    DailyRewardInfoManager manager;
    for (const auto& answer : answers) {
        // Add does not overwrite, so the first readable answer for a day wins.
        if (auto reward = DayFromJsonText(answer)) manager.Add(*reward);
    }
    return manager;
}

std::optional<DailyRewardInfo> DailyRewardInfoManager::GetDayReward(int day) const {
    auto found = missions.find(day);
    if (found == missions.end()) return std::nullopt;
    return found->second;
}

}  // namespace qx
