/*
 * Plays short scripted games and checks the points, combos, difficulty, coin rewards, losses,
 * continues and clears that come out. StartGame builds a game from a level's map and goal strings
 * plus optional services; Play and DropPiece then place pieces, and Settle lets outstanding work
 * finish. Results are read from the game itself, from the difficulties recorded by the piece
 * source and from the lists that Listen fills out of the global event hub. A test that plays
 * several games calls Fresh before starting another one and, where it records events, Listen after
 * that.
 */
#include <deque>

#include "PuzzleFixture.h"
#include "puzzle/BlockShapes.h"

namespace qx::test {
namespace {

// Row r filled in columns 0..6, as map entries "r*8+c:11".
std::string RowsMissingLastColumn(std::vector<int> rows) {
    // Column 7 stays empty, so a single cell at (r, 7) completes row r. Row 1 gives 8:11 up to
    // 14:11. The string ends in a comma, which lets callers append more entries or pass it on as
    // it is.
    std::string map;
    for (int r : rows)
        for (int c = 0; c < 7; ++c) map += std::to_string(r * 8 + c) + ":11,";
    return map;
}

class GameRulesTest : public GameFixture {
  protected:
    // Records what the rules raise.
    void Listen() {
        // Subscriptions do not outlive Fresh: the tests that listen in a loop expect one recorded
        // event per drop, not one more for every game before. Call this after Fresh and before the
        // drops to be recorded.
        auto& hub = EventHandler::Get();
        hub.onPlaceBlock.Subscribe([this](int n) { placed.push_back(n); });
        hub.onLineClear.Subscribe([this](int points, int, const std::vector<engine::Vec3>&,
                                         engine::Vec2) { clearPoints.push_back(points); });
        hub.onGameLevelClear.Subscribe([this](float delay) { clears.push_back(delay); });
        hub.onGameLevelFail.Subscribe([this](bool canContinue) { fails.push_back(canContinue); });
        hub.onTicketEffect.Subscribe([this](int) { ++tickets; });
    }
    // placed holds the cell count of each dropped piece; clearPoints holds the points shown for a
    // clear, which leave out the piece's own cells. The lists belong to the fixture, not to a
    // game, so looping tests empty the ones they compare.
    std::vector<int> placed, clearPoints;
    std::vector<bool> fails;
    std::vector<float> clears;
    int tickets = 0;
};

TEST_F(GameRulesTest, PointsOfOneDropByGameType) {
    struct Case {
        int type;
        const char* map;
        int shape, row, col;
        int points, clearShown;  // clearShown -1: no onLineClear
    };
    // Shape 3 at (0, 7) fills the last cell of both rows, which gives 2 + 20 = 22 before any
    // multiplier. The filled cell 63 remains afterwards, so the clear does not count as a perfect
    // one.
    const std::string twoRows = RowsMissingLastColumn({0, 1}) + "63:11";
    const Case cases[] = {
        {0, "", 11, 0, 0, 4, -1},  // nothing cleared: the cell count in every type
        {1, "", 11, 0, 0, 4, -1},
        {2, "", 11, 0, 0, 4, -1},
        {99, "", 11, 0, 0, 4, -1},
        {0, twoRows.c_str(), 3, 0, 7, 22, 20},  // score goal: no multiplier, whatever the combo
        {1, twoRows.c_str(), 3, 0, 7, 22, 20},
        {2, twoRows.c_str(), 3, 0, 7, 44, 42},  // (2 + 20) x 2 lines x 1
        {99, twoRows.c_str(), 3, 0, 7, 44, 42},
    };
    for (const Case& c : cases) {
        Fresh();
        Listen();
        clearPoints.clear();
        placed.clear();
        StartGame(LevelDef::FromStrings(5, c.type, c.map, "100000,0,0,0,0,0"));
        ASSERT_TRUE(Play(c.shape, c.row, c.col).ok) << c.type << c.map;
        EXPECT_EQ(game->currScore(), c.points) << c.type << " " << c.map;
        EXPECT_EQ(placed, std::vector<int>{BlockShapes::CellCount(c.shape)});
        EXPECT_EQ(clearPoints,
                  c.clearShown < 0 ? std::vector<int>{} : std::vector<int>{c.clearShown});
        EXPECT_EQ(game->comboCount(), 0);
    }
}

TEST_F(GameRulesTest, RankingComboScoresUpToAPerfectClear) {
    Listen();
    // Rows 6 and 7 miss their last cell; row 0 holds three cells.
    StartGame(
        LevelDef::FromStrings(9999, 99, RowsMissingLastColumn({6, 7}) + "0:11,1:11,2:11", "0"));
    // Rows 7 and 6 go first so that row 0 holds the last cells on the board when its clear comes;
    // only then is the board empty and the clear perfect.
    ASSERT_TRUE(Play(1, 7, 7).ok);   // first clear: combo 0, (1 + 10) x 1 x 1
    ASSERT_TRUE(Play(1, 6, 7).ok);   // combo 1: (1 + 10) x 1 x 2
    ASSERT_TRUE(Play(14, 0, 3).ok);  // combo 2, perfect: (5 + 77 + 10) x 1 x 4 x 2
    EXPECT_EQ(clearPoints, (std::vector<int>{10, 21, 731}));
    EXPECT_EQ(game->currScore(), 11 + 22 + 736);
    EXPECT_EQ(game->comboCount(), 2);
    EXPECT_EQ(game->statistics.Get("perfect"), 1);
    EXPECT_TRUE(board->IsNothingOnMap());
}

TEST_F(GameRulesTest, FirstRankingClearOfTwoLinesWithAFourCellPiece) {
    Listen();
    // Rows 0 and 1 miss their last two cells; the square fills them.
    std::string map;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) map += std::to_string(r * 8 + c) + ":11,";
    StartGame(LevelDef::FromStrings(9999, 99, map + "63:11", "0"));
    ASSERT_TRUE(Play(11, 0, 6).ok);
    EXPECT_EQ(game->currScore(), 48);
    EXPECT_EQ(placed, std::vector<int>{4});
    EXPECT_EQ(clearPoints, std::vector<int>{44});
}

TEST_F(GameRulesTest, ComboFollowsTheDropWindow) {
    StartGame(LevelDef::FromStrings(9999, 99, RowsMissingLastColumn({0, 1, 2, 3, 4}), "0"));
    // Clearing drops fill the last cell of rows 0..4; the others land in row 7.
    const std::vector<std::pair<int, int>> drops = {{0, 7}, {7, 0}, {7, 1}, {1, 7}, {2, 7},
                                                    {3, 7}, {7, 2}, {7, 3}, {4, 7}};
    std::vector<int> combos;
    for (auto [row, col] : drops) {
        ASSERT_TRUE(Play(1, row, col).ok) << row << "," << col;
        // Row 7 receives only four cells, so its drops never complete a line and are left out of
        // the list.
        if (row != 7) combos.push_back(game->comboCount());
    }
    // Two drops without a clear come before the second clearing drop and again before the last,
    // yet the combo goes on the first time and restarts the second, so the length of the gap alone
    // does not decide it.
    EXPECT_EQ(combos, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(game->statistics.Get("combo_1"), 1);
    EXPECT_EQ(game->statistics.Get("combo_3"), 1);
    EXPECT_EQ(game->statistics.Get("lineClear_1"), 5);
    EXPECT_EQ(game->statistics.Get("putCount"), 9);
}

TEST_F(GameRulesTest, RankingDifficultyAndScoreWeight) {
    struct Case {
        int putCount, combo5, combo4, lineClear3, lineClear4, lineClear5, perfect, score;
        int difficulty;
        float weight;
    };
    // The two cases with 80 drops differ only in score: at 0 the difficulty is 71, at 38001 it is
    // the full drop count of 80, with the weight at 1.3 in both.
    const Case cases[] = {
        {150, 2, 1, 0, 1, 0, 1, 0, 90, 1.0f},  // k 1, g 1.2 x 22: 150 - 26 = 124
        {61, 0, 0, 0, 0, 1, 0, 0, 66, 1.5f},   // k 0, 61 - 10 = 51
        {80, 0, 0, 3, 0, 0, 0, 0, 71, 1.3f},  {80, 0, 0, 3, 0, 0, 0, 38001, 80, 1.3f},
        {40, 5, 5, 5, 5, 5, 5, 0, 40, 1.0f},  // up to 60 drops: the drop count
    };
    StartGame(LevelDef::Ranking());
    for (const Case& c : cases) {
        game->statistics = Statistics::WithGameKeys();
        auto add = [&](const char* key, int n) {
            for (int i = 0; i < n; ++i) game->statistics.Increase(key);
        };
        add("putCount", c.putCount);
        add("combo_5", c.combo5);
        add("combo_4", c.combo4);
        add("lineClear_3", c.lineClear3);
        add("lineClear_4", c.lineClear4);
        add("lineClear_5", c.lineClear5);
        add("perfect", c.perfect);
        game->scoreWeight = 1;
        // ScoreUp takes a difference, not a total: the last case comes after a score of 38001 and
        // passes -38001 to get back to 0.
        game->ScoreUp(c.score - game->currScore());
        EXPECT_EQ(game->GetCurrDifficulty(), c.difficulty) << c.putCount << " " << c.score;
        EXPECT_EQ(game->scoreWeight, c.weight) << c.putCount << " " << c.score;
    }
}

TEST_F(GameRulesTest, StageDifficultyFollowsProgressLevelAndFailCount) {
    struct Case {
        int type, placePuzzleLevel, failCount, score;
        // difficulty is what the progress gives; setDifficulty is what the piece source is asked
        // for once the fail count has lowered it: times 0.7 for three fails (17.5, cut to 17) and
        // times 0.5 for five (80 to 40).
        int difficulty, setDifficulty;
    };
    const Case cases[] = {
        {0, 7, 0, 450, 25, 25},   // 15 % of 3000: truncate(0.5 x 50)
        {0, 7, 3, 450, 25, 17},   // 0.7 x 25 is 17.5 in single precision
        {0, 6, 0, 450, 45, 45},   // level 6: 90
        {0, 8, 5, 900, 80, 40},   // 30 % reached: the full 80
        {2, 8, 0, 1500, 13, 13},  // extra level: 1500 / 6000 of the goals x 55
    };
    for (const Case& c : cases) {
        Fresh();
        GameServices services;
        services.placePuzzleLevel = c.placePuzzleLevel;
        services.failCount = c.failCount;
        StartGame(LevelDef::FromStrings(c.placePuzzleLevel, c.type, "",
                                        c.type == 2 ? "3000,1,1,1,2995" : "3000"),
                  services);
        game->ScoreUp(c.score);
        EXPECT_EQ(game->GetCurrDifficulty(), c.difficulty) << c.placePuzzleLevel << " " << c.score;
        game->GetNewBlocks(0);
        EXPECT_EQ(source->difficulties.back(), c.setDifficulty) << c.failCount;
    }
}

TEST_F(GameRulesTest, GameOverWaitsForTheNewSetAndThenFindsNothingFits) {
    // Two empty cells per row and column, so single cells never complete a line.
    std::string map;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (c != r && c != (r + 1) % 8) map += std::to_string(r * 8 + c) + ":11,";
    // An empty goal list has no score counter, yet the loss must still be found.
    for (const char* goal : {"0", ""}) {
        Fresh();
        Listen();
        fails.clear();
        sets = {PieceSet(3, PieceOrder{1, 1, std::nullopt, true}),
                PieceSet(3, PieceOrder{10, 2, std::nullopt, true})};
        StartGame(LevelDef::FromStrings(9999, 99, map, goal));
        // Set only after the start, so the first set comes without this delay. The second then
        // takes five frames, and the four steps below end while it is still being made.
        source->framesPerSet = 5;
        ASSERT_TRUE(DropPiece(*game->HeldBlocks()[0], 0, 0).ok);
        ASSERT_TRUE(DropPiece(*game->HeldBlocks()[0], 1, 1).ok);
        ASSERT_TRUE(DropPiece(*game->HeldBlocks()[0], 2, 2).ok);
        EXPECT_TRUE(game->isCreatingBlocks);
        for (int i = 0; i < 4; ++i) runtime->Step(1.0f / 60);
        EXPECT_TRUE(fails.empty()) << "no verdict while the set is being made";
        Settle();
        EXPECT_EQ(game->HeldBlocks().size(), 3u);
        EXPECT_EQ(fails, std::vector<bool>{false}) << "goal '" << goal << "'";
        for (BlockBehavior* piece : game->HeldBlocks()) EXPECT_FALSE(piece->acceptsTouches);
    }
}

TEST_F(GameRulesTest, ContinueIsOfferedAtMostOnceAndOnlyWithLuckAndAnAdvert) {
    struct Case {
        bool adReady;
        int draw;  // the 0..9 draw
        bool offered;
    };
    // A draw of 5 wins the continue and a draw of 6 does not; without a ready advert even a draw
    // of 0 is no help.
    const Case cases[] = {{true, 5, true}, {true, 6, false}, {false, 0, false}};
    for (const Case& c : cases) {
        Fresh();
        Listen();
        fails.clear();
        GameServices services;
        services.rewardedAdReady = [&] { return c.adReady; };
        services.randomRange = [&](int a, int b) { return a == 0 && b == 9 ? c.draw : a; };
        std::vector<int> failedLevels;
        services.logAnalyticsEvent = [&](const std::string& name, const std::string& parameter,
                                         int v) {
            if (name == "puzzle_fail" && parameter == "level") failedLevels.push_back(v);
        };
        StartGame(LevelDef::FromStrings(12, 0, "", "100"), services);
        game->GameOver();
        game->GameOver();
        EXPECT_EQ(fails, (std::vector<bool>{c.offered, false})) << c.adReady << c.draw;
        EXPECT_EQ(failedLevels, (std::vector<int>{12, 12}));
    }
}

TEST_F(GameRulesTest, ContinueSavesThenReplacesTheSetAtDifficultyZero) {
    GameServices services;
    int saves = 0;
    services.waitForSave = [&](std::function<void()> action) {
        ++saves;
        action();
    };
    services.placePuzzleLevel = 8;
    StartGame(LevelDef::FromStrings(8, 0, "", "3000"), services);
    // 900 of 3000 at level 8 would normally give a difficulty of 80, so the second 0 recorded
    // below can only come from the continue.
    game->ScoreUp(900);
    // These references turn false once their object is destroyed, which is how the test sees that
    // the old pieces are gone without touching them.
    std::vector<engine::Ref<BlockBehavior>> before;
    for (BlockBehavior* piece : game->HeldBlocks()) before.emplace_back(piece);
    EventHandler::Get().onClick_continueGameButton.Raise();
    Settle();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(source->difficulties, (std::vector<int>{0, 0}));
    for (const auto& old : before) EXPECT_FALSE(old) << "the old set is removed";
    EXPECT_EQ(game->HeldBlocks().size(), 3u);
    EXPECT_EQ(game->currScore(), 900);
}

// A continue whose new set fits nowhere ends the game at once: no drop can
// come to run the end check.
TEST_F(GameRulesTest, AContinueWhoseNewSetFitsNowhereEndsTheGame) {
    std::string checkerboard;
    for (int i = 0; i < 64; ++i)
        if ((i / 8 + i % 8) % 2 == 0) checkerboard += std::to_string(i) + ":11,";
    // Any 2x2 square on a checkerboard covers two filled cells. Both the opening set and the
    // continue's set are made of squares, so neither can be placed.
    const PieceSet squares(3, PieceOrder{11, 1, std::nullopt, false});  // 2x2: no room
    sets = {squares, squares};
    Listen();
    GameServices services;
    services.rewardedAdReady = [] { return true; };
    services.randomRange = [](int a, int) { return a; };
    StartGame(LevelDef::FromStrings(12, 0, checkerboard, "100"), services);
    ASSERT_TRUE(game->IsGameOver());
    // The start raises no loss of its own here, so the test reports the first one; the second has
    // to come from the game after the continue.
    game->GameOver();
    ASSERT_EQ(fails, std::vector<bool>{true});
    EventHandler::Get().onClick_continueGameButton.Raise();
    Settle();
    EXPECT_EQ(source->difficulties.size(), 2u) << "the continue deals a new set";
    EXPECT_EQ(fails, (std::vector<bool>{true, false})) << "the second loss offers no continue";
}

TEST_F(GameRulesTest, TargetLevelClearsOnlyAfterTheLastIconArrives) {
    Listen();
    std::vector<int> goalUps;
    EventHandler::Get().onGoalUp.Subscribe([&](int n) { goalUps.push_back(n); });
    // Imitates the icons' flight: the game counts as animating from the moment targets are removed
    // until the test resets the flag.
    EventHandler::Get().onDestroyTarget.Subscribe(
        [&](const std::vector<engine::Vec3>& targets) { game->isAnimating = !targets.empty(); });
    int clearedCalls = 0;
    GameServices services;
    services.onPuzzleClear = [&](const LevelDef& level, GameServices::TimePoint) {
        EXPECT_EQ(level.puzzleNo, 3);
        ++clearedCalls;
    };
    StartGame(LevelDef::FromStrings(3, 1, "0:3,1:11,2:11,3:11,4:11,5:11,6:11", "0,0,1"), services);
    // goalCounter[1] holds the goals and goalCounter[0] what has been collected. On a target level
    // both are indexed by kind, so index 0 is unused.
    ASSERT_EQ(game->goalCounter[1], (std::vector<int>{0, 0, 0, 1}));
    ASSERT_TRUE(Play(1, 0, 7).ok);
    runtime->StepFrames(30);
    EXPECT_TRUE(clears.empty());
    EXPECT_FALSE(game->IsGameClear());

    EventHandler::Get().onFinish_scoreEffect_1.Raise(3);  // the icon lands
    game->isAnimating = false;
    Settle();
    EXPECT_EQ(clears, std::vector<float>{0.2f});
    EXPECT_EQ(clearedCalls, 1);
    EXPECT_TRUE(game->fin);
    EXPECT_EQ(goalUps.back(), 3);
    game->GameClear();
    EXPECT_EQ(clearedCalls, 1);
}

TEST_F(GameRulesTest, ExtraLevelStatisticsAdvanceTheirGoals) {
    struct Case {
        const char* key;
        int goal;  // -1: none
    };
    // The goals are score, combo of 5, clears of 4 or 5 lines, perfect clears and drops, in that
    // order; combo_4 moves none of them.
    const Case cases[] = {{"combo_5", 1}, {"lineClear_4", 2}, {"lineClear_5", 2},
                          {"perfect", 3}, {"putCount", 4},    {"combo_4", -1}};
    StartGame(LevelDef::FromStrings(20, 2, "", "2000,1,1,1,30"));
    for (const Case& c : cases) {
        const std::vector<int> before = game->goalCounter[0];
        game->UpdateStatistics(c.key);
        std::vector<int> expected = before;
        if (c.goal >= 0) ++expected[c.goal];
        EXPECT_EQ(game->goalCounter[0], expected) << c.key;
    }
    // A shorter goal list has no counter for those goals and must not break.
    Fresh();
    StartGame(LevelDef::FromStrings(21, 2, "", "2000"));
    game->UpdateStatistics("putCount");
    EXPECT_EQ(game->goalCounter[0], std::vector<int>{0});
}

TEST_F(GameRulesTest, CoinRewardEveryDrawnNumberOfDropsOutsideTheRankingMode) {
    for (int type : {0, 99}) {
        Fresh();
        Listen();
        tickets = 0;
        GameServices services;
        services.randomRange = [](int a, int b) { return a == 9 && b == 22 ? 9 : a; };
        StartGame(LevelDef::FromStrings(type == 99 ? 9999 : 4, type, "", "100000"), services);
        // Six cells go into each of rows 0, 2 and 4, the middle one shifted by a column, so no
        // line is completed. With a coin every 9 drops, 18 drops give two.
        for (int i = 0; i < 18; ++i) ASSERT_TRUE(Play(1, i / 6 * 2, i % 6 + (i / 6) % 2).ok) << i;
        EXPECT_EQ(tickets, type == 99 ? 0 : 2) << type;
    }
}

TEST_F(GameRulesTest, RandomTargetsSkipCompletedKinds) {
    std::deque<int> draws;
    GameServices services;
    services.randomRange = [&](int a, int) {
        if (draws.empty()) return a;
        const int d = draws.front();
        draws.pop_front();
        return d;
    };
    StartGame(LevelDef::FromStrings(2, 1, "", "5,0,3"), services);
    game->goalCounter[0][1] = 5;  // kind 1 collected
    // Kind 2 has no goal and kind 1 is complete, which leaves kind 3.
    draws = {0, 0, 1};
    EXPECT_EQ(game->MakeRandomTarget(), 3);
    draws = {-1};
    EXPECT_EQ(game->MakeRandomTarget(), -1);
}

TEST_F(GameRulesTest, ProgressOfTheRankingModeAndOfAGoalListWithoutGoals) {
    GameServices services;
    services.highScore = 200;
    StartGame(LevelDef::Ranking(), services);
    game->ScoreUp(50);
    // Ranking progress is measured against the high score: 50 / 200.
    EXPECT_FLOAT_EQ(game->GetProgress(), 0.25f);
    EXPECT_FALSE(game->IsGameClear());

    Fresh();
    StartGame(LevelDef::FromStrings(3, 1, "", "0,0"));
    EXPECT_FALSE(game->IsGameClear());
    EXPECT_EQ(game->GetCurrDifficulty(), 0);  // no number to scale, not an undefined one
    EXPECT_EQ(game->MakeRandomTarget(), -1);
}

}  // namespace
}  // namespace qx::test
