/*
 * Runs the block generator's routine with scripted or seeded random values and checks which slots
 * of a set keep their draw and which take the search's winner. The fixture shares one
 * ScriptedRandom with its generator, so a test must push the raw values in slot order before it
 * starts the routine. Expected winners come from FindBestBlock, called on the same board. Slot
 * setup and the difficulty rule are checked without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GridText.h"
#include "ScriptedRandom.h"
#include "core/Runtime.h"
#include "puzzle/generator/BlockGenerator.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/NewBlocksDifficulty.h"
#include "puzzle/generator/PieceSearch.h"

namespace {

using qx::BlockGenerator;
using qx::BlockPick;
using qx::BlockSet;
using qx::WorkingGrid;
using qx::testing::Grid;
using qx::testing::ScriptedRandom;

// Draws for GetRandomNum(1, 40) and GetRandomNum(0, 100) that give `id` and `r`.
void Script(ScriptedRandom& random, int id, int r) {
    // The raw value is reduced by the 39 values of the range and added to 1, so id 20 needs a raw
    // 19. An id of 40 would push 39 and wrap to 1.
    random.Push(id - 1);
    random.Push(r);
}

// A board that is not nearly empty and keeps its search winner simple.
const WorkingGrid kBottomRow = Grid(std::string(48, '0') + "11111110" + std::string(8, '0'));

class BlockGeneratorTest : public ::testing::Test {
  protected:
    // Returns whatever the set holds once the frames have passed. A search takes one frame, so 3
    // are enough even when all three slots are searched.
    BlockSet Run(int difficulty, const WorkingGrid& board, int frames = 3) {
        auto ret = engine::MakeReturnable<BlockSet>();
        engine::StartRoutine(nullptr, generator.GetBlocks(ret, difficulty, board));
        runtime.StepFrames(frames);
        return ret->value;
    }

    engine::Runtime runtime;
    std::shared_ptr<ScriptedRandom> random =
        std::make_shared<ScriptedRandom>(std::initializer_list<int32_t>{});
    // Must stay below random: members are initialised in declaration order, and the generator is
    // built from that pointer.
    BlockGenerator generator{random};
};

TEST_F(BlockGeneratorTest, NearlyEmptyBoardGivesSmallMiddleAndLargeIdsAtOnce) {
    auto seeded = std::make_shared<qx::SeededRandomSource>(5);
    BlockGenerator gen(seeded);
    for (int difficulty : {0, 50, 100}) {
        for (int set = 0; set < 100; ++set) {
            auto ret = engine::MakeReturnable<BlockSet>();
            engine::StartRoutine(nullptr, gen.GetBlocks(ret, difficulty, qx::testing::kEmpty));
            // Ready without a frame passing.
            const BlockSet& s = ret->value;
            // A set not yet filled holds id 0, so this stops the test if the routine still needed
            // a frame.
            ASSERT_GE(s[0].blockId, 1);
            EXPECT_LE(s[0].blockId, 13);
            EXPECT_GE(s[1].blockId, 14);
            EXPECT_LE(s[1].blockId, 26);
            EXPECT_GE(s[2].blockId, 27);
            EXPECT_LE(s[2].blockId, 39);
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_TRUE(s[slot].isRandom);
                EXPECT_EQ(s[slot].posIdx, slot);
                EXPECT_EQ(s[slot].position, gen.blockInitPos[slot]);
            }
        }
    }
}

TEST_F(BlockGeneratorTest, SlotIsSearchedWhenTheDifficultyIsBelowTheDraw) {
    // Slot 0 is searched on the untouched board, so one expected winner serves all cases. It is id
    // 12, which cannot be mistaken for the drawn 20.
    const auto best = qx::FindBestBlock(kBottomRow);
    ASSERT_TRUE(best);
    struct Case {
        int difficulty, r;
        bool searched;
    };
    // r = 0 leaves even difficulty 0 a random slot.
    const Case cases[] = {{0, 0, false},  {0, 1, true},    {50, 50, false},
                          {50, 51, true}, {99, 99, false}, {100, 99, false}};
    for (const Case& c : cases) {
        Script(*random, 20, c.r);
        // The other two slots are drawn at random.
        Script(*random, 21, 0);
        Script(*random, 22, 0);
        const BlockSet set = Run(c.difficulty, kBottomRow);
        EXPECT_EQ(set[0].isRandom, !c.searched) << c.difficulty << " vs " << c.r;
        EXPECT_EQ(set[0].blockId, c.searched ? best->id : 20) << c.difficulty << " vs " << c.r;
        EXPECT_EQ(set[1].blockId, 21);
        EXPECT_EQ(set[2].blockId, 22);
        // All six values are used up, since the id is drawn even when the search then replaces it.
        // A leftover would shift the draws of the next case.
        EXPECT_EQ(random->left(), 0u);
    }
}

TEST_F(BlockGeneratorTest, EachSearchSeesThePiecesChosenBeforeIt) {
    WorkingGrid expectedBoard = kBottomRow;
    int expectedIds[3];
    for (int slot = 0; slot < 3; ++slot) {
        // A nearly empty board would make the slot random, and the searched id would not apply.
        ASSERT_FALSE(qx::IsRandomOkay(expectedBoard)) << slot;
        const auto best = qx::FindBestBlock(expectedBoard);
        ASSERT_TRUE(best);
        expectedIds[slot] = best->id;
        qx::PlaceBlockOnVirtualMap(expectedBoard, best->id, best->location[0], best->location[1]);
        // A draw of 99 against difficulty 0 forces the search; the drawn id 1 is then replaced.
        Script(*random, 1, 99);
    }

    WorkingGrid board = kBottomRow;
    auto ret = engine::MakeReturnable<BlockSet>();
    engine::StartRoutine(nullptr, generator.GetBlocks(ret, 0, board));
    board[0].fill(1);  // the set was made from the snapshot; later changes do not count
    // One search per frame: nothing is handed back before the third.
    runtime.StepFrames(2);
    EXPECT_EQ(ret->value[0].blockId, 0);
    runtime.StepFrames(1);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(ret->value[slot].blockId, expectedIds[slot]) << slot;
        EXPECT_FALSE(ret->value[slot].isRandom);
    }
}

TEST_F(BlockGeneratorTest, RemainingSlotsTurnRandomOnceTheChosenPieceEmptiesTheBoard) {
    // Row 4 misses two cells; the searched first piece completes it, which
    // leaves the board nearly empty for slots 1 and 2.
    const WorkingGrid board = Grid(std::string(32, '0') + "11111100" + std::string(24, '0'));
    Script(*random, 5, 99);
    // On a nearly empty board a slot takes one draw instead of two, as there is no r to compare.
    // Four values therefore serve the whole set.
    random->Push(30);  // GetRandomNum(1, 20): 1 + 30 rem 19 = 12
    random->Push(-7);  // GetRandomNum(20, 40): 20 + 7 = 27
    const BlockSet set = Run(0, board);
    EXPECT_FALSE(set[0].isRandom);
    EXPECT_EQ(set[1], (BlockPick{12, 1, generator.blockInitPos[1], true}));
    EXPECT_EQ(set[2], (BlockPick{27, 2, generator.blockInitPos[2], true}));
    EXPECT_EQ(random->left(), 0u);
}

TEST_F(BlockGeneratorTest, SlotKeepsItsDrawnIdWhenNothingFits) {
    for (int slot = 0; slot < 3; ++slot) Script(*random, 17 + slot, 99);
    // With the full odd rows removed, 16 filled cells remain in the even rows. The board is thus
    // not nearly empty, and each slot is searched without result.
    const BlockSet set = Run(0, qx::testing::IsolatedHoles());
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(set[slot].blockId, 17 + slot);
        EXPECT_TRUE(set[slot].isRandom);
    }
}

// The outer slots sit 100 from the middle at ratios 5.6 and 7, and 80 from it at 5.5. A second
// call must not move them further in.
TEST(BlockGeneratorSetupTest, SlotPositionsAndTemplates) {
    using Pos = qx::SlotPosition;
    struct Case {
        float ratio;
        int calls;
        Pos left, right;
    };
    const Case cases[] = {
        {7.0f, 1, {-100, -225, 0}, {100, -225, 0}},
        {5.5f, 1, {-80, -225, 0}, {80, -225, 0}},
        {5.5f, 2, {-80, -225, 0}, {80, -225, 0}},  // shifted once
        {5.6f, 1, {-100, -225, 0}, {100, -225, 0}},
    };
    for (const Case& c : cases) {
        BlockGenerator gen(std::make_shared<qx::SeededRandomSource>(1));
        for (int i = 0; i < c.calls; ++i) gen.InitBlockGenerator(c.ratio);
        EXPECT_EQ(gen.blockInitPos[0], c.left) << c.ratio;
        EXPECT_EQ(gen.blockInitPos[1], (Pos{0, -225, 0})) << c.ratio;
        EXPECT_EQ(gen.blockInitPos[2], c.right) << c.ratio;
        EXPECT_EQ(gen.MakeBlock(9, 2, false), (BlockPick{9, 2, c.right, false}));
        EXPECT_EQ(gen.blockTemplates[0], "");
        EXPECT_EQ(gen.blockTemplates[1], "03_MiniGame/Blocks/Shape 1");
        EXPECT_EQ(gen.blockTemplates[39], "03_MiniGame/Blocks/Shape 39");
    }
}

TEST(NewBlocksDifficultyTest, FailuresSoftenTheDifficultyOutsideTheRankingMode) {
    struct Case {
        int difficulty, failCount;
        bool ranking;
        int custom, expected;
    };
    const Case cases[] = {
        {25, 3, false, 0, 17},  // 0.7 x 25 = 17.5 in single precision, truncated
        {25, 0, false, 0, 25}, {80, 5, false, 0, 40},
        {25, 3, true, 0, 25},  // the ranking mode keeps its own difficulty
        {80, 2, false, 1, 0},  // after a continue
        {90, 0, true, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::NewBlocksDifficulty(c.difficulty, c.failCount, c.ranking, c.custom),
                  c.expected)
            << c.difficulty << " fails " << c.failCount;
}

}  // namespace
