#include "PuzzleFixture.h"

namespace qx::test {
namespace {

class TutorialBoardsTest : public GameFixture {
  protected:
    void SetUp() override {
        auto& hub = EventHandler::Get();
        hub.onTutorialGameNextMap.Subscribe([this] { ++nextMaps; });
        hub.onPerfect.Subscribe([this] { ++perfects; });
        hub.onLineClear.Subscribe(
            [this](int, int, const std::vector<engine::Vec3>& lines, engine::Vec2) {
                lineCounts.push_back(int(lines.size()));
            });
        GameServices services;
        services.loadScene_puzzle_rank = [this] { ++rankLoads; };
        StartGame(LevelDef::Tutorial(), services);
    }

    BlockBehavior* Square() {
        auto held = game->HeldBlocks();
        return held.size() == 1 ? held[0] : nullptr;
    }

    int nextMaps = 0, perfects = 0, rankLoads = 0;
    std::vector<int> lineCounts;
};

TEST_F(TutorialBoardsTest, ThreeBoardsThroughTheHoleThenTheRankingMode) {
    struct Step {
        int lines, clearedCells, colour;
    };
    const Step steps[] = {{2, 16, 1}, {2, 16, 3}, {4, 28, 5}};
    for (int s = 0; s < 3; ++s) {
        BlockBehavior* square = Square();
        ASSERT_NE(square, nullptr) << s;
        EXPECT_EQ(square->blockShapeId, 11);
        EXPECT_EQ(square->colorNum, steps[s].colour);
        EXPECT_EQ(square->transform().position(), game->blockInitPos[1]);  // the middle slot
        EXPECT_EQ(game->currBlocks[0].get(), square);

        // Everywhere but the hole is filled or locked.
        EXPECT_FALSE(DropDriver::Hover(*board, *square, 0, 0).ok);
        EXPECT_FALSE(DropDriver::Hover(*board, *square, 3, 2).ok);
        ASSERT_TRUE(DropPiece(*square, 3, 3).ok) << s;
        EXPECT_EQ(lastLines.size(), size_t(steps[s].lines));
        EXPECT_EQ(board->GetClearedBlocks(lastLines).size(), size_t(steps[s].clearedCells));
        EXPECT_EQ(game->goalCounter[0][1], s + 1);
        EXPECT_FALSE(board->IsNothingOnMap());  // locked cells remain
        Settle();
    }
    EXPECT_EQ(lineCounts, (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(nextMaps, 2);
    EXPECT_EQ(perfects, 1);  // the banner after the last board, never a perfect clear
    EXPECT_EQ(game->statistics.Get("perfect"), 0);
    EXPECT_EQ(rankLoads, 1);
    EXPECT_EQ(game->goalCounter[0][0], 0);      // the score does not feed goal 0
    EXPECT_TRUE(source->difficulties.empty());  // no set of three is ever asked for
}

TEST_F(TutorialBoardsTest, NextBoardComesHalfASecondAfterTheDrop) {
    ASSERT_TRUE(DropPiece(*Square(), 3, 3).ok);
    // Step 0 filled columns 3 and 4 outside the hole; step 1 fills rows 3 and 4.
    runtime->StepFrames(27);  // 0.45 s
    EXPECT_EQ(nextMaps, 0);
    EXPECT_EQ(board->GetMapState(0, 3), 0);  // cleared with column 3
    runtime->StepFrames(6);                  // 0.55 s
    EXPECT_EQ(nextMaps, 1);
    EXPECT_EQ(game->TutorialStep(), 1);
    EXPECT_EQ(board->GetMapState(3, 0), 1);
    EXPECT_EQ(board->mapBlocks[24]->sr_block.sprite, 7);  // value 17: colour 7
    EXPECT_EQ(board->GetMapState(0, 3), 4);
    EXPECT_EQ(board->GetMapState(3, 3), 0);
    EXPECT_TRUE(board->mapBlocks[0]->colored);  // locked cells ignore pieces
}

}  // namespace
}  // namespace qx::test
