// The picture board's rules: reading a place's picture (the damaged records
// included), how each block shows, and the pop-in walk on return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/home/PictureLayout.h"

namespace {

using qx::BlockLook;
using qx::NewBlocksPlan;
using qx::PictureLayout;

// Positions run from 0 to 120, so 121 is the first one past the grid.
constexpr int kCells = 121;
// Form 3 writes each block as position-order after its group's colour, as in "255:0-1"; form 2
// writes the position alone, and the order comes from the block's place in the text.
constexpr int kNewForm = 3;
constexpr int kOldForm = 2;

std::vector<int> Orders(const PictureLayout& layout) {
    std::vector<int> orders;
    for (const auto& cell : layout.cells) orders.push_back(cell.order);
    return orders;
}

std::vector<int> Positions(const PictureLayout& layout) {
    std::vector<int> positions;
    for (const auto& cell : layout.cells) positions.push_back(cell.position);
    return positions;
}

// The error count follows what was left out: one for each bad block, one for the group whose
// colour does not read (it holds a single block here) and one for text that yields nothing. Empty
// text is a picture without blocks, not an error.
TEST(PictureLayout, BadRecordsShowWhatTheyCanAndNameEveryBlockLeftOut) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> positions;  // of the blocks kept
        size_t errors;
    };
    // In both duplicate cases one block survives. "255:3-1,4-1" shows which: the earlier in the
    // text keeps order 1, so position 3 stays and 4 is left out.
    const std::vector<Case> cases = {
        {"a sound picture", "255:0-1,1-2/65280:12-3", {0, 1, 12}, 0},
        {"a cell past the grid", "255:0-1,121-2,12-3", {0, 12}, 1},
        {"a negative cell", "255:-4-1,5-2", {5}, 1},
        {"a huge cell", "255:99999999999-1,5-2", {5}, 1},
        {"two blocks on one cell", "255:7-1/65280:7-2", {7}, 1},
        {"an order of 0 (unreadable)", "255:3-x,4-2", {4}, 1},
        {"a repeated order", "255:3-1,4-1", {3}, 1},
        {"a cell that does not read", "255:x-1,5-2", {5}, 1},
        {"an entry without an order", "255:3,5-2", {5}, 1},
        {"a group without a colour", "blue:1-1/255:5-2", {5}, 1},
        {"nothing readable", "garbage", {}, 1},
        {"empty", "", {}, 0},
    };
    for (const Case& c : cases) {
        const PictureLayout layout = PictureLayout::Read(c.text, kNewForm, kCells);
        EXPECT_EQ(Positions(layout), c.positions) << c.what;
        EXPECT_EQ(layout.errors.size(), c.errors) << c.what;
    }
}

TEST(PictureLayout, TheOldFormNumbersBlocksInTextOrderAndMatchesTheNewForm) {
    // Colour groups in an order that a map by colour would not keep.
    const PictureLayout old = PictureLayout::Read("16711680:5,6/255:1,2/16711680:9", kOldForm, kCells);
    const PictureLayout fresh =
        PictureLayout::Read("16711680:5-1,6-2/255:1-3,2-4/16711680:9-5", kNewForm, kCells);
    EXPECT_EQ(Orders(old), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Positions(old), Positions(fresh));
    EXPECT_EQ(Orders(old), Orders(fresh));
    // Numbering runs on across the groups: positions 5, 6, 1, 2, 9 take orders 1 to 5, so order 3
    // is the block at 1. Merging the two groups of 16711680 would have made it the block at 9. An
    // order no block has gives null, hence the check before the pointer is used.
    ASSERT_NE(old.Find(3), nullptr);
    EXPECT_EQ(old.Find(3)->position, 1);
    EXPECT_EQ(old.Find(6), nullptr);
    // Old-form positions outside the grid are left out too.
    // Old-form blocks left out keep their numbers: the blocks after them still
    // belong to their puzzles.
    const PictureLayout bad = PictureLayout::Read("255:1,500,-3,x,2", kOldForm, kCells);
    // Every entry takes a number before it is judged: 1, 500, -3, x, 2 count as 1 to 5, the middle
    // three are dropped, and the block at 2 keeps order 5.
    EXPECT_EQ(Positions(bad), (std::vector<int>{1, 2}));
    EXPECT_EQ(Orders(bad), (std::vector<int>{1, 5}));
    EXPECT_EQ(bad.errors.size(), 3u);
}

TEST(PictureLayout, ColoursAreDecimalRgbAtFullOpacity) {
    const PictureLayout layout = PictureLayout::Read("255:0-1/16711680:1-2/15022416:2-3", kNewForm, kCells);
    ASSERT_EQ(layout.cells.size(), 3u);
    const engine::Color blue = layout.cells[0].colour, red = layout.cells[1].colour;
    // Exact comparison works for pure colours, since 0 and 255/255 have no rounding; the mixed one
    // is compared by channel with a float tolerance.
    EXPECT_EQ(blue, (engine::Color{0, 0, 1, 1}));  // a red byte of 0 stays 0
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    const engine::Color mixed = layout.cells[2].colour;  // #E53950
    EXPECT_FLOAT_EQ(mixed.r, 0xE5 / 255.0f);
    EXPECT_FLOAT_EQ(mixed.g, 0x39 / 255.0f);
    EXPECT_FLOAT_EQ(mixed.b, 0x50 / 255.0f);
}

TEST(PictureLayout, BlocksBeforeTheNextPuzzleAreColouredItCarriesTheMarkerTheRestWait) {
    struct Case {
        int order, level;
        BlockLook look;
    };
    // An order below the level is Coloured, equal to it Next, above it Ahead. At level 19 block 18
    // is therefore Coloured, and at level 0 even block 1 is Ahead.
    const std::vector<Case> cases = {
        {1, 1, BlockLook::Next},      {1, 2, BlockLook::Coloured}, {4, 4, BlockLook::Next},
        {5, 4, BlockLook::Ahead},     {18, 19, BlockLook::Coloured},  // the place is done
        {1, 0, BlockLook::Ahead},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::LookOf(c.order, c.level), c.look) << c.order << " at level " << c.level;
}

TEST(NewBlocksPlan, PopsEachNewBlock015sApartAndStopsAtAnOrderPastThePlace) {
    struct Case {
        const char* what;
        std::vector<int> orders;
        int puzzleCount;
        std::vector<int> popped;
        bool pastTheEnd;
        float endDelay;
    };
    // With orders 18 and 19 in a place of 18 puzzles, 18 pops at delay 0, then 19 stops the walk
    // and sets pastTheEnd. The end delay is one step after the last pop, 0.15, or 0 when nothing
    // pops.
    const std::vector<Case> cases = {
        {"a fresh place", {1}, 18, {1}, false, 0.15f},
        {"level 3 cleared after a visit at 3", {3, 4}, 18, {3, 4}, false, 0.30f},
        {"nothing new", {}, 18, {}, false, 0.0f},
        {"the last puzzle cleared", {18, 19}, 18, {18}, true, 0.15f},
        {"a record running far past the place", {30, 31}, 18, {}, true, 0.0f},
    };
    for (const Case& c : cases) {
        const NewBlocksPlan plan = NewBlocksPlan::Make(c.orders, c.puzzleCount);
        std::vector<int> popped;
        for (size_t i = 0; i < plan.pops.size(); ++i) {
            popped.push_back(plan.pops[i].order);
            EXPECT_FLOAT_EQ(plan.pops[i].delay, 0.15f * static_cast<float>(i)) << c.what;
        }
        EXPECT_EQ(popped, c.popped) << c.what;
        EXPECT_EQ(plan.pastTheEnd, c.pastTheEnd) << c.what;
        EXPECT_NEAR(plan.endDelay, c.endDelay, 1e-5) << c.what;
    }
}

}  // namespace
