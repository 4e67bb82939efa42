/*
 * Turns ranks, rewards and times into the values and texts the ranking shows. The functions are
 * static and keep no state, so each result depends on the arguments and, for some texts, on the
 * localized strings.
 */
#include "meta/rank/RankRules.h"

#include "data/DataProcesser.h"
#include "ui/Utf8.h"

namespace qx {

std::string RankRules::RankText(int rank) {
    if (rank <= 0) return "---";
    // Rank 100 still shows as "100"; 101 is the first to show as "100↓".
    if (rank > 100) return "100↓";
    return std::to_string(rank);
}

std::string RankRules::CardNickname(const std::string& nickname) {
    if (nickname.empty()) return "새로운 플레이어";  // a new player has not chosen one yet
    // substr counts bytes, so the limit of 16 is first turned into a byte length that does not
    // split a multi-byte character.
    return nickname.substr(0, engine::Utf8PrefixBytes(nickname, 16));
}

const RankReward* RankRules::ShownReward(const std::map<int, std::vector<RankReward>>& rewards,
                                         int rank) {
    auto found = rewards.find(rank);
    if (found == rewards.end() || found->second.empty()) return nullptr;
    // Points into the caller's map, so it must not be used after that entry changes.
    return &found->second.back();
}

std::string RankRules::RewardText(const std::map<int, std::vector<RankReward>>& rewards, int rank,
                                  const std::string& itemName) {
    const RankReward* reward = ShownReward(rewards, rank);
    if (!reward) return DataProcesser::GetLocalizedString("보상 없음");
    return DataProcesser::GetLocalizedString("보상") + " : " + itemName + " x " +
           std::to_string(reward->num);
}

int RankRules::RankChange(int lastRank, int rank) {
    // Moving from 8 to 5 gives 3; a missing rank on either side counts as no change.
    if (lastRank <= 0 || rank <= 0) return 0;
    return lastRank - rank;
}

std::int64_t RankRules::SecondsToReset(std::int64_t resetSeconds) {
    // An hour past the reset, -3600 becomes 601200; exactly 0 becomes a full week, 604800.
    constexpr std::int64_t kWeek = 7 * 86400;
    while (resetSeconds <= 0) resetSeconds += kWeek;
    return resetSeconds;
}

std::string RankRules::CountdownText(std::int64_t seconds) {
    return DataProcesser::GetLocalizedString("남은 시간") + " : " +
           DataProcesser::Get_TimeString(TimeSpan(seconds), 1);
}

bool RankRules::ShouldRefresh(float pulledDown, bool released) {
    return released && pulledDown > kRefreshDepth;
}

}  // namespace qx
