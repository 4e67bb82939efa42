/*
 * Checks the rules behind the ranking display: rank and reward texts, rank change, the weekly
 * countdown and pull-to-refresh. Each is a static call on plain values, so no scene or server is
 * needed; the fixture only fixes the language to Korean, which the expected texts are in.
 */
#include <gtest/gtest.h>

#include "data/Localization.h"
#include "meta/rank/RankRules.h"

namespace qx {
namespace {

class RankRulesTest : public ::testing::Test {
  protected:
    RankRulesTest() { Localization::SelectForDeviceLanguage("ko"); }
    ~RankRulesTest() override { Localization::ResetForTest(); }
};

TEST_F(RankRulesTest, RankTextAndChange) {
    const struct {
        int rank;
        const char* text;
    } ranks[] = {{0, "---"}, {1, "1"}, {100, "100"}, {101, "100↓"}, {150, "100↓"}};
    for (const auto& c : ranks) EXPECT_EQ(RankRules::RankText(c.rank), c.text) << c.rank;

    // The change is last minus now, so climbing from 5 to 3 gives +2. A 0 on either side means no
    // rank, and the change is then 0.
    const struct {
        int last, now, change;
    } changes[] = {{5, 3, 2}, {3, 5, -2}, {4, 4, 0}, {0, 7, 0}, {7, 0, 0}};
    for (const auto& c : changes)
        EXPECT_EQ(RankRules::RankChange(c.last, c.now), c.change) << c.last << "->" << c.now;
}

TEST_F(RankRulesTest, RewardTextShowsTheLastRewardOfTheRank) {
    const auto reward = [](int item, int count) {
        RankReward r;
        r.rank = 1, r.itemNum = item, r.num = count;
        return r;
    };
    std::map<int, std::vector<RankReward>> rewards;
    rewards[1] = {reward(7780, 1), reward(4, 3000)};
    EXPECT_EQ(RankRules::RewardText(rewards, 1, "코인"), "보상 : 코인 x 3000");
    EXPECT_EQ(RankRules::RewardText(rewards, 2, ""), "보상 없음");
    EXPECT_EQ(RankRules::RewardText({}, 0, ""), "보상 없음");
}

TEST_F(RankRulesTest, TheCountdownNeverSaysNowAfterTheResetPassed) {
    const std::int64_t day = 86400;
    EXPECT_EQ(RankRules::SecondsToReset(2 * day + 5 * 3600), 2 * day + 5 * 3600);
    // On a Monday this week's reset has passed: the next is a week on.
    EXPECT_EQ(RankRules::SecondsToReset(-3600), 7 * day - 3600);
    EXPECT_EQ(RankRules::SecondsToReset(0), 7 * day);
    // The spare 59 seconds are dropped, not rounded up.
    EXPECT_EQ(RankRules::CountdownText(2 * day + 5 * 3600 + 59), "남은 시간 : 2일 5시간");
}

TEST_F(RankRulesTest, OnlyADeepPullReleasedRefreshes) {
    // Depth alone is not enough: 160 refreshes only once released.
    EXPECT_FALSE(RankRules::ShouldRefresh(120, true));
    EXPECT_TRUE(RankRules::ShouldRefresh(160, true));
    EXPECT_FALSE(RankRules::ShouldRefresh(160, false));
}

}  // namespace
}  // namespace qx
