// The weekly ranking: best verified score per week, the top list with pseudonymous ids,
// and the Monday rollover paying reward mail exactly once, across a restart. Scores come
// from whole ranking games the server replayed.
#include <algorithm>

#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class Ranking : public ApiTest {
  protected:
    // Plays a verified game; answers its score.
    int64_t Score(const std::string& user) { return PlayRankingGame(user); }
    // The players by score, best first.
    static std::vector<std::string> ByScore(std::vector<std::pair<std::string, int64_t>> scores) {
        std::stable_sort(scores.begin(), scores.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::string> order;
        for (const auto& entry : scores) order.push_back(entry.first);
        return order;
    }
    int RankingMails(const std::string& user) {
        int count = 0;
        for (const auto& mail : Get("/v1/qx/mail?userId=" + user).data())
            if (mail["qxItemTxt"] == "주간 랭킹") ++count;
        return count;
    }
};

// The top list a server built for one request is not served again once a game changed it.
TEST_F(Ranking, AGameShowsInTheNextTopList) {
    NewUser("first_QX");
    NewUser("second_QX");
    const int64_t first = Score("first_QX");
    ASSERT_EQ(Get("/v1/qx/rank-info?userId=first_QX").data()["topScore"].size(), 1u);
    const int64_t second = Score("second_QX");
    const json top = Get("/v1/qx/rank-info?userId=first_QX").data()["topScore"];
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]["qxHighScore"], std::max(first, second));
    EXPECT_EQ(top[1]["qxHighScore"], std::min(first, second));
}

TEST_F(Ranking, TopListShowsOwnIdOnlyAndKeepsEachWeeksBest) {
    std::vector<std::pair<std::string, int64_t>> players;
    for (const std::string id : {"alpha_QX", "bravo_QX", "charlie_QX", "delta_QX"}) {
        NewUser(id, id.substr(0, 5));
        players.emplace_back(id, Score(id));
    }
    // Two more games: the week keeps the best of the three.
    const int64_t best = std::max({players[1].second, Score("bravo_QX"), Score("bravo_QX")});
    players[1].second = best;
    EXPECT_EQ(Get("/v1/qx/user-info?userId=bravo_QX").data()["qxHighScore"], best);

    json ranking = Get("/v1/qx/rank-info?userId=delta_QX").data();
    json top = ranking["topScore"];
    ASSERT_EQ(top.size(), 4u);
    const std::vector<std::string> order = ByScore(players);
    for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]["rank"], i + 1);
        EXPECT_EQ(top[i]["qxNickName"], order[i].substr(0, 5));
        const std::string shownId = top[i]["qxUserId"];
        if (order[i] == "delta_QX")
            EXPECT_EQ(shownId, "delta_QX");
        else
            EXPECT_EQ(shownId.find("_QX"), std::string::npos) << "real id leaked: " << shownId;
    }
    const auto deltaRank = std::find(order.begin(), order.end(), "delta_QX") - order.begin() + 1;
    EXPECT_EQ(ranking["myRanking"]["rank"], deltaRank);
    EXPECT_EQ(ranking["myRanking"]["qxUserId"], "delta_QX");
    EXPECT_EQ(top[0]["qxItemNo"], 1);  // the equipped profile picture
    EXPECT_NE(top[0]["qxItemName"].get<std::string>().find("1,"), std::string::npos);

    NewUser("echo_QX");
    json unranked = Get("/v1/qx/my-profile?userId=echo_QX").data();
    EXPECT_EQ(unranked["rank"], 0);
    EXPECT_EQ(
        Get("/v1/qx/rank-reward-info?yyyymmddhhmmss=20240306100000").data()[0]["qxEventRanking"],
        1);
}

TEST_F(Ranking, MondayRolloverPaysRewardsOnceEvenAfterAHardRestart) {
    std::vector<std::pair<std::string, int64_t>> players;
    for (const std::string id : {"first_QX", "second_QX", "third_QX"}) {
        NewUser(id);
        players.emplace_back(id, Score(id));
    }
    const std::string winner = ByScore(players).front();
    // Sunday 23:59 Korean time is still the same week.
    server.SetClock(KoreanTime(2024, 3, 10, 23, 59));
    EXPECT_EQ(RankingMails("first_QX"), 0);

    server.SetClock(KoreanTime(2024, 3, 11, 0, 0));
    const int firstMails = RankingMails("first_QX");
    EXPECT_EQ(firstMails, 2);  // rank 1: a coupon and coins
    EXPECT_EQ(RankingMails("third_QX"), 2);

    server.KillHard();
    server.Start();
    EXPECT_EQ(RankingMails("first_QX"), firstMails);
    EXPECT_EQ(RankingMails("second_QX"), 2);

    // The new week starts from nothing.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=first_QX").data()["qxHighScore"], 0);
    EXPECT_EQ(Get("/v1/qx/rank-info?userId=first_QX").data()["topScore"].size(), 0u);

    // Receiving the rank-1 mails issues the 50,000 won coupon.
    ASSERT_EQ(PostQuery("/v1/qx/mail/receive-all?&userId=" + winner).status, 200);
    json coupons = Get("/v1/qx/user-coupon?userId=" + winner).data();
    ASSERT_EQ(coupons.size(), 1u);
    EXPECT_EQ(coupons[0]["qxCouponDiscount"], 50000);

    // A week in which the server was down is paid when it comes back.
    Score("second_QX");
    server.Stop();
    server.SetClock(KoreanTime(2024, 3, 25, 9));
    server.Start();
    EXPECT_EQ(RankingMails("second_QX"), 4);  // ranked in the first week, alone in the second
}

TEST_F(Ranking, AdminClosesTheWeekNow) {
    NewUser("solo_QX");
    Score("solo_QX");
    ASSERT_EQ(server.Admin({"close-week"}), 0);
    EXPECT_EQ(RankingMails("solo_QX"), 2);
    EXPECT_EQ(Get("/v1/qx/my-profile?userId=solo_QX").data()["qxHighScore"], 0);
    // Monday still turns the week, once.
    server.SetClock(KoreanTime(2024, 3, 11, 0, 0));
    EXPECT_EQ(RankingMails("solo_QX"), 2);
}

}  // namespace
}  // namespace qxs::testing
