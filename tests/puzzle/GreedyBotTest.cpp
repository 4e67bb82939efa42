#include <gtest/gtest.h>

#include <string>

#include "GreedyBot.h"
#include "puzzle/BlockShapes.h"

namespace qx::sim {
namespace {

// Eight rows of eight codes, row 0 first.
board::Grid Board(const std::string& rows) {
    board::Grid g{};
    EXPECT_EQ(rows.size(), 64u);
    for (size_t i = 0; i < rows.size() && i < 64; ++i) g[i / 8][i % 8] = rows[i] - '0';
    return g;
}

const std::vector<int>* Shape(int id) {
    return BlockShapes::Offsets(id);
}

TEST(GreedyBotTest, ChoosesLinesThenContactThenTheFirstPlacement) {
    // Row 3 lacks one cell: the single cell there completes it, touching two
    // filled cells; the domino completes nothing but can touch three.
    const board::Grid rowGap = Board(
        "00000000"
        "00000000"
        "00000000"
        "11110111"
        "00000000"
        "00000000"
        "00000000"
        "00000000");
    // The free cell (3,4) has a filled cell on each side.
    const board::Grid pocket = Board(
        "00000000"
        "00000000"
        "00001000"
        "00010100"
        "00001000"
        "00000000"
        "00000000"
        "00000000");
    struct Case {
        const char* what;
        board::Grid grid;
        HeldShapes held;
        BotMove expected;
    };
    const Case cases[] = {
        {"a completed line first", rowGap, {Shape(2), Shape(1), nullptr}, {1, 3, 4}},
        // Four filled sides beat a corner's two edges found earlier.
        {"then contact with filled cells", pocket, {Shape(1), nullptr, nullptr}, {0, 3, 4}},
        // All four corners touch two edges: the first of them.
        {"edges count; ties go to the first",
         board::Grid{},
         {Shape(1), nullptr, nullptr},
         {0, 0, 0}},
        {"empty slots are skipped", board::Grid{}, {nullptr, nullptr, Shape(1)}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto move = ChooseMove(c.grid, c.held);
        ASSERT_TRUE(move) << c.what;
        EXPECT_EQ(*move, c.expected)
            << c.what << ": " << move->slot << " " << move->row << " " << move->col;
    }
}

TEST(GreedyBotTest, NothingWhenNoHeldPieceFits) {
    const board::Grid holes = Board(
        "01010101"
        "11111111"
        "01010101"
        "11111111"
        "01010101"
        "11111111"
        "01010101"
        "11111111");
    EXPECT_FALSE(ChooseMove(holes, {Shape(2), Shape(3), Shape(11)}));
    EXPECT_FALSE(ChooseMove(board::Grid{}, {nullptr, nullptr, nullptr}));
    EXPECT_EQ(ChooseMove(holes, {Shape(2), Shape(1), nullptr}), (BotMove{1, 0, 0}));
}

}  // namespace
}  // namespace qx::sim
