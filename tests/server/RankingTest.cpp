// The weekly ranking: best score per week, the top list with pseudonymous ids, and the
// Monday rollover paying reward mail exactly once, across a restart.
#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class Ranking : public ApiTest {
  protected:
    void Score(const std::string& user, int64_t score) {
        ASSERT_EQ(
            Post("/v1/qx/save-high-score", {{"qxUserId", user}, {"qxLastScore", score}}).status,
            200);
    }
    int RankingMails(const std::string& user) {
        int count = 0;
        for (const auto& mail : Get("/v1/qx/mail?userId=" + user).data())
            if (mail["qxItemTxt"] == "주간 랭킹") ++count;
        return count;
    }
};

TEST_F(Ranking, TopListShowsOwnIdOnlyAndKeepsEachWeeksBest) {
    const std::vector<std::pair<std::string, int64_t>> players = {
        {"alpha_QX", 3000}, {"bravo_QX", 5000}, {"charlie_QX", 1000}, {"delta_QX", 4000}};
    for (const auto& [id, score] : players) {
        NewUser(id, id.substr(0, 5));
        Score(id, score);
    }
    Score("bravo_QX", 200);  // a worse game keeps the best
    EXPECT_EQ(Get("/v1/qx/user-info?userId=bravo_QX").data()["qxHighScore"], 5000);

    json ranking = Get("/v1/qx/rank-info?userId=delta_QX").data();
    json top = ranking["topScore"];
    ASSERT_EQ(top.size(), 4u);
    const std::vector<std::string> order = {"bravo", "delta", "alpha", "charl"};
    for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]["rank"], i + 1);
        EXPECT_EQ(top[i]["qxNickName"], order[i]);
        const std::string shownId = top[i]["qxUserId"];
        if (order[i] == "delta")
            EXPECT_EQ(shownId, "delta_QX");
        else
            EXPECT_EQ(shownId.find("_QX"), std::string::npos) << "real id leaked: " << shownId;
    }
    EXPECT_EQ(ranking["myRanking"]["rank"], 2);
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
    for (const auto& [id, score] : std::vector<std::pair<std::string, int64_t>>{
             {"first_QX", 900}, {"second_QX", 800}, {"third_QX", 700}}) {
        NewUser(id);
        Score(id, score);
    }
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
    ASSERT_EQ(PostQuery("/v1/qx/mail/receive-all?&userId=first_QX").status, 200);
    json coupons = Get("/v1/qx/user-coupon?userId=first_QX").data();
    ASSERT_EQ(coupons.size(), 1u);
    EXPECT_EQ(coupons[0]["qxCouponDiscount"], 50000);

    // A week in which the server was down is paid when it comes back.
    Score("second_QX", 100);
    server.Stop();
    server.SetClock(KoreanTime(2024, 3, 25, 9));
    server.Start();
    EXPECT_EQ(RankingMails("second_QX"), 4);  // rank 2 in the first week, rank 1 in the second
}

TEST_F(Ranking, AdminClosesTheWeekNow) {
    NewUser("solo_QX");
    Score("solo_QX", 50);
    ASSERT_EQ(server.Admin({"close-week"}), 0);
    EXPECT_EQ(RankingMails("solo_QX"), 2);
    EXPECT_EQ(Get("/v1/qx/my-profile?userId=solo_QX").data()["qxHighScore"], 0);
    // Monday still turns the week, once.
    server.SetClock(KoreanTime(2024, 3, 11, 0, 0));
    EXPECT_EQ(RankingMails("solo_QX"), 2);
}

}  // namespace
}  // namespace qxs::testing
