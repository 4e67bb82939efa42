// Verified games over the wire: the server's seed, the replay of the client's log, the
// ranking fed only by accepted games, and coupons paid only with verified coins.
#include <map>

#include "ApiFixture.h"
#include "content/ContentLoader.h"
#include "puzzle/rules/GameReplay.h"

namespace qxs::testing {
namespace {

class VerifiedGames : public ApiTest {
  protected:
    json RankInfo(const std::string& user) { return Get("/v1/qx/rank-info?userId=" + user).data(); }
};

TEST_F(VerifiedGames, AnHonestRankingGameEntersTheRankingOnce) {
    NewUser("honest_QX", "honest");
    const StartedGame game = StartAndPlay("honest_QX", qx::LevelDef::Ranking());
    Reply end = EndGame("honest_QX", game.gameNo, game.log);
    ASSERT_EQ(end.status, 200) << end.envelope.dump();
    EXPECT_EQ(end.data()["score"], game.log.claimedScore);
    EXPECT_GT(game.log.claimedScore, 0);
    EXPECT_EQ(end.data()["userInfo"]["qxHighScore"], game.log.claimedScore);
    json top = RankInfo("honest_QX")["topScore"];
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]["qxHighScore"], game.log.claimedScore);

    // The same game again, even with the same log, is judged once.
    EXPECT_EQ(EndGame("honest_QX", game.gameNo, game.log).status, 409);
    // Nobody else can end it, and an unknown game is unknown.
    NewUser("other_QX");
    EXPECT_EQ(EndGame("other_QX", game.gameNo, game.log).status, 404);
    EXPECT_EQ(EndGame("honest_QX", game.gameNo + 100, game.log).status, 404);
}

TEST_F(VerifiedGames, ForgedOrUnverifiedScoresNeverReachTheRanking) {
    NewUser("cheat_QX", "cheat");
    // A claimed best without a game is answered but ranks nothing.
    ASSERT_EQ(
        Post("/v1/qx/save-high-score", {{"qxUserId", "cheat_QX"}, {"qxLastScore", 999999}}).status,
        200);
    EXPECT_EQ(RankInfo("cheat_QX")["topScore"].size(), 0u);

    const StartedGame raised = StartAndPlay("cheat_QX", qx::LevelDef::Ranking());
    qx::GameLog forged = raised.log;
    forged.claimedScore += 10000;
    Reply refused = EndGame("cheat_QX", raised.gameNo, forged);
    EXPECT_EQ(refused.status, 422);
    EXPECT_NE(refused.envelope["resultMsg"].get<std::string>().find("claimed score"),
              std::string::npos);
    // The refusal ended the game: the honest log cannot follow it.
    EXPECT_EQ(EndGame("cheat_QX", raised.gameNo, raised.log).status, 409);

    // A log played from a seed of the client's choosing is not the game's.
    const StartedGame chosen = StartAndPlay("cheat_QX", qx::LevelDef::Ranking());
    const qx::GameLog own = qx::sim::PlayRulesGame(qx::LevelDef::Ranking(), 7, 3000);
    Reply other = EndGame("cheat_QX", chosen.gameNo, own);
    EXPECT_EQ(other.status, 422);
    EXPECT_NE(other.envelope["resultMsg"].get<std::string>().find("not of this game"),
              std::string::npos);

    Reply malformed =
        Post("/v1/qx/game/end",
             {{"qxUserId", "cheat_QX"}, {"gameNo", chosen.gameNo}, {"log", {{"seed", 1}}}});
    EXPECT_EQ(malformed.status, 400);
    EXPECT_EQ(Post("/v1/qx/game/start", {{"qxUserId", "cheat_QX"}, {"level", 4242}}).status, 404);
    EXPECT_EQ(RankInfo("cheat_QX")["topScore"].size(), 0u);
}

TEST_F(VerifiedGames, TheWeeklyCloseRewardsOnlyVerifiedScores) {
    NewUser("player_QX", "player");
    NewUser("claimer_QX", "claimer");
    PlayRankingGame("player_QX");
    Post("/v1/qx/save-high-score", {{"qxUserId", "claimer_QX"}, {"qxLastScore", 2000000000}});
    ASSERT_EQ(server.Admin({"close-week"}), 0);
    auto rankingMails = [this](const std::string& user) {
        int n = 0;
        for (const auto& mail : Get("/v1/qx/mail?userId=" + user).data())
            n += mail["qxItemTxt"] == "주간 랭킹" ? 1 : 0;
        return n;
    };
    EXPECT_GT(rankingMails("player_QX"), 0);
    EXPECT_EQ(rankingMails("claimer_QX"), 0);
}

TEST_F(VerifiedGames, StageGamesCreditTheirCoins) {
    const content::Pack pack = content::LoadPack(QX_CONTENT_DIR);
    NewUser("stage_QX");
    int64_t credited = 0;
    // A score goal, target goals and an extra level: the pack's last of each kind, which
    // come late in the difficulty curve and take long enough to earn coins.
    std::map<int, int> lastOfKind;
    for (const auto& [puzzleNo, puzzle] : pack.puzzles) lastOfKind[puzzle.type] = puzzleNo;
    ASSERT_EQ(lastOfKind.size(), 3u);
    for (const auto& [kind, puzzleNo] : lastOfKind) {
        const content::Puzzle& p = pack.puzzles.at(puzzleNo);
        const qx::LevelDef level = qx::LevelDef::FromStrings(p.puzzleNo, p.type, p.map, p.goal);
        const StartedGame game = StartAndPlay("stage_QX", level);
        Reply end = EndGame("stage_QX", game.gameNo, game.log);
        ASSERT_EQ(end.status, 200) << end.envelope.dump();
        EXPECT_EQ(end.data()["coins"], qx::ReplayGameLog(game.log, level).coins);
        credited += end.data()["coins"].get<int64_t>();
        EXPECT_EQ(end.data()["verifiedCoins"], credited);
    }
    EXPECT_GT(credited, 0);
    // Stage scores are not ranking scores.
    EXPECT_EQ(RankInfo("stage_QX")["topScore"].size(), 0u);
}

TEST_F(VerifiedGames, CouponsArePaidOnlyWithVerifiedCoins) {
    NewUser("buyer_QX");
    // An upload may claim any coin count; the server does not pay coupons with it.
    ASSERT_EQ(
        Post("/v1/qx/save-user-info", {{"qxUserId", "buyer_QX"}, {"qxTicketCnt", 999999}}).status,
        200);
    auto issue = [this](int itemNo) {
        return Post("/v1/qx/user-coupon/issue",
                    {{"qxUserId", "buyer_QX"}, {"qxUseTicketCnt", 0}, {"itemNo", itemNo}});
    };
    Reply unpaid = issue(7777);  // 1000 coins
    EXPECT_EQ(unpaid.status, 409);
    EXPECT_NE(unpaid.envelope["resultMsg"].get<std::string>().find("verified coins: 0 of 1000"),
              std::string::npos);

    // 1400 coins granted by mail are verified once received, and the first daily
    // reward's 100 coins once claimed.
    ASSERT_EQ(server.Admin({"send-mail", "--user", "buyer_QX", "--item", "4", "--count", "1400",
                            "--title", "보상"}),
              0);
    ASSERT_EQ(PostQuery("/v1/qx/mail/receive-all?&userId=buyer_QX").status, 200);
    ASSERT_EQ(Get("/v1/qx/daily-reward?userId=buyer_QX").status, 200);
    Reply paid = issue(7777);
    ASSERT_EQ(paid.status, 200) << paid.envelope.dump();
    EXPECT_EQ(Get("/v1/qx/user-coupon?userId=buyer_QX").data().size(), 1u);
    // 500 coins are left: the 2000-coin coupon is refused and nothing more is issued.
    Reply tooDear = issue(8001);
    EXPECT_EQ(tooDear.status, 409);
    EXPECT_NE(tooDear.envelope["resultMsg"].get<std::string>().find("verified coins: 500 of 2000"),
              std::string::npos);
    EXPECT_EQ(issue(7777).status, 409);  // once a day per item
    EXPECT_EQ(Get("/v1/qx/user-coupon?userId=buyer_QX").data().size(), 1u);
    // Receiving the mail again grants nothing more.
    ASSERT_EQ(PostQuery("/v1/qx/mail/receive-all?&userId=buyer_QX").status, 200);
    AdvanceDays(1);
    EXPECT_EQ(issue(8001).status, 409);
}

}  // namespace
}  // namespace qxs::testing
