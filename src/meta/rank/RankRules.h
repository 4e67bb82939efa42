#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/RewardInfo.h"

namespace qx {

// The ranking screen's rules, apart from the screen.
class RankRules {
  public:
    static constexpr float kRefreshDepth = 150;  // units the board is pulled down

    // "---" for no rank, the number up to 100, "100↓" below that.
    static std::string RankText(int rank);
    // The nickname as a card shows it: at most 16 characters; a new player's
    // empty one as "새로운 플레이어".
    static std::string CardNickname(const std::string& nickname);
    // "보상 : <item> x <count>" for the last reward of the rank, "보상 없음" without.
    static std::string RewardText(const std::map<int, std::vector<RankReward>>& rewards, int rank,
                                  const std::string& itemName);
    // The reward shown for a rank (the last of its lines), or null.
    static const RankReward* ShownReward(const std::map<int, std::vector<RankReward>>& rewards,
                                         int rank);

    // The change since the last visit: positive when the rank got better
    // (a smaller number), negative when worse, 0 for none or no last rank.
    static int RankChange(int lastRank, int rank);

    // Seconds to the weekly reset. Once this week's reset has passed (on a
    // Monday) the next one is a week later, never "now".
    static std::int64_t SecondsToReset(std::int64_t resetSeconds);
    // "남은 시간 : 2일 5시간".
    static std::string CountdownText(std::int64_t seconds);

    // A pull deep enough, released this frame, refreshes the board.
    static bool ShouldRefresh(float pulledDown, bool released);
};

}  // namespace qx
