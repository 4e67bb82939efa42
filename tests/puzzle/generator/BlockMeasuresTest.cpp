/*
 * Pins the figures by which a placement is judged, on small hand-built boards. In the grids 0 is
 * empty, 1 filled, 2 a chosen piece's cell and 3 a stray candidate mark. CalcScore weighs empty
 * and taken neighbours, CheckPlanes counts contact with taken cells alone, and both answer -10
 * where the shape does not fit. CheckLine counts full lines and does not test the fit. The last
 * tests cover writing a piece into the board and judging whether it is nearly empty.
 */
#include <gtest/gtest.h>

#include "GridText.h"
#include "ReferenceSearch.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"

namespace {

using qx::BlockData4;
using qx::WorkingGrid;
using qx::testing::Grid;
using qx::testing::kEmpty;

// Passes the shape's full cell count as the range, so that the whole shape is scored.
float Score(const WorkingGrid& g, int id, int row, int col) {
    return qx::CalcScore(g, id, qx::BlockShapes::CellCount(id), row, col);
}

// Cell (3,3) holds `code`; everything else is empty.
WorkingGrid OneCell(int code) {
    WorkingGrid g{};
    g[3][3] = code;
    return g;
}

const WorkingGrid kRow0Full = Grid(
    "11111111"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "00000000");

// An empty side neighbour on the board costs 1, a filled one adds 1.01 and a chosen one 1; the
// shape's own cells do not count. The square in the corner has four empty sides, hence -4. A
// domino cell that touches nothing, not even at a corner, turns the whole score into -9: beside
// the filled (4,2) the plain sum would be 1.01 - 2 - 3 = -3.99.
TEST(CalcScoreTest, FiguresOfTypicalPlacements) {
    struct Case {
        const char* what;
        WorkingGrid grid;
        int id, row, col;
        float expected;
    };
    const Case cases[] = {
        {"square alone in a corner: off-board sides skipped", kEmpty, 11, 0, 0, -4.0f},
        {"the squares are never lonely: 12 empty sides", kEmpty, 10, 2, 2, -12.0f},
        {"domino far from anything is lonely", kEmpty, 2, 4, 3, -9.0f},
        {"domino below a filled cell: -1 -1 +1.01, then -3", OneCell(1), 2, 4, 3, -3.99f},
        {"a chosen cell adds 1 and only reaches the far cell at a corner", OneCell(2), 2, 4, 3,
         -4.0f},
        {"domino beside one filled cell, far cell lonely",
         Grid("00000000"
              "00000000"
              "00000000"
              "00000000"
              "00100000"
              "00000000"
              "00000000"
              "00000000"),
         2, 4, 3, -9.0f},
        {"off the right edge", kEmpty, 14, 0, 4, -10.0f},
        {"above the board", kEmpty, 2, -1, 0, -10.0f},
        {"over a filled cell", OneCell(1), 2, 3, 2, -10.0f},
        {"over a chosen cell", OneCell(2), 3, 2, 3, -10.0f},
        {"over a stray candidate mark", OneCell(3), 3, 3, 3, -10.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(Score(c.grid, c.id, c.row, c.col), c.expected) << c.what;
}

TEST(CalcScoreTest, ContactWithFilledCellsIsHalvedForDiagonalAndStraightFiveShapes) {
    // Under a full row every cell gains 1.01, or 0.505 for the straight five.
    EXPECT_NEAR(Score(kRow0Full, 2, 1, 0), (-1 + 1.01) + (-2 + 1.01), 1e-5);
    // Five empty cells below and one to the right cost 6, the left side is off the board and costs
    // nothing, and 5 x 0.505 = 2.525 comes back: -3.475.
    EXPECT_NEAR(Score(kRow0Full, 14, 1, 0), -6 + 5 * 0.505, 1e-5);
}

TEST(CalcScoreTest, CellsBelowZeroAreFreeAndOtherCodesCountAsEmptyNeighbours) {
    // -1 may be covered; 4 cannot be covered and takes 1 away like an empty cell.
    EXPECT_EQ(Score(OneCell(-1), 11, 3, 3), Score(kEmpty, 11, 3, 3));
    EXPECT_EQ(Score(OneCell(4), 11, 3, 3), -10.0f);
    // Cell (3,3) lies right above the square and costs 1 just as an empty one does, so both calls
    // come to -8, one for each outer side.
    EXPECT_EQ(Score(OneCell(4), 11, 4, 3), Score(kEmpty, 11, 4, 3));
}

TEST(CalcScoreTest, RangeLimitsTheCellsScored) {
    const qx::reference::Grid& g = kRow0Full;
    for (int range = 0; range <= 5; ++range)
        EXPECT_EQ(qx::CalcScore(kRow0Full, 14, range, 1, 0),
                  qx::reference::CalcScore(g, 14, range, 1, 0))
            << "range " << range;
}

// Empty neighbours cost nothing here. At (4,3) the domino has the chosen cell above and the filled
// one to its left: 1 + 1 = 2. At (4,4) the chosen cell is only diagonal, which gives 0. The
// straight five under the full row gets 5 x 0.5 = 2.5, the straight four 4 x 1.
TEST(CheckPlanesTest, CountsChosenAndFilledSideNeighbours) {
    const WorkingGrid mixed = Grid(
        "00000000"
        "00000000"
        "00000000"
        "00020000"
        "00100000"
        "00000000"
        "00000000"
        "00000000");
    struct Case {
        const char* what;
        // Held by reference, so a grid must be declared before the cases and outlive them.
        const WorkingGrid& grid;
        int id, row, col;
        float expected;
    };
    const Case cases[] = {
        {"one chosen above, one filled beside", mixed, 2, 4, 3, 2.0f},
        {"a chosen cell at a corner is no contact", mixed, 2, 4, 4, 0.0f},
        {"filled contact halved for the straight five", kRow0Full, 14, 1, 0, 2.5f},
        {"filled contact whole for the straight four", kRow0Full, 12, 1, 0, 4.0f},
        {"off the board", kEmpty, 15, 4, 0, -10.0f},
        {"over a filled cell", mixed, 2, 4, 1, -10.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::CheckPlanes(c.grid, BlockData4::blockscore{c.id, 0, {c.row, c.col}}),
                  c.expected)
            << c.what;
}

TEST(CheckLineTest, HalfAPointPerFullLineWithTheBlockInPlace) {
    // Row 4 lacks columns 6 and 7, and column 7 lacks only row 4. The domino at (4,6) fills both
    // lines, 0.5 + 0.5. At (4,7) its second cell is off the board, so row 4 keeps a gap and the
    // column alone counts.
    const WorkingGrid cross = Grid(
        "00000001"
        "00000001"
        "00000001"
        "00000001"
        "11111100"
        "00000001"
        "00000001"
        "00000001");
    // Row 0 would be a second full line, for 1.0 in total, if the marks of 3 were not wiped before
    // the count.
    const WorkingGrid marked = Grid(
        "33333333"
        "11111111"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000");
    struct Case {
        const char* what;
        const WorkingGrid& grid;
        int id, row, col;
        float expected;
    };
    const Case cases[] = {
        {"completes a row and a column", cross, 2, 4, 6, 1.0f},
        {"completes nothing", cross, 2, 0, 0, 0.0f},
        {"a line full already counts", kRow0Full, 2, 5, 5, 0.5f},
        {"stray candidate marks are cleared first", marked, 2, 5, 5, 0.5f},
        {"cells off the board are skipped", cross, 2, 4, 7, 0.5f},  // the column, not the row
    };
    for (const Case& c : cases)
        EXPECT_EQ(qx::CheckLine(c.grid, BlockData4::blockscore{c.id, 0, {c.row, c.col}}),
                  c.expected)
            << c.what;
}

// Writes 2 into the shape's cells and leaves others alone, such as the 1 at (6,7). The straight
// five from column 5 marks columns 5, 6 and 7, while 8 and 9 are dropped.
TEST(PlaceBlockOnVirtualMapTest, MarksTheShapeChosenAndSkipsCellsOffTheBoard) {
    WorkingGrid g = qx::testing::Grid(
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000001"
        "00000000");
    qx::PlaceBlockOnVirtualMap(g, 8, 0, 0);   // ..#/.#./#..
    qx::PlaceBlockOnVirtualMap(g, 14, 7, 5);  // ##### from column 5: two cells on the board
    EXPECT_EQ(qx::FormatWorkingGrid(g),
              "00200000"
              "02000000"
              "20000000"
              "00000000"
              "00000000"
              "00000000"
              "00000001"
              "00000222");
}

// Full rows are emptied first, then full columns, and at most three cells may remain. In the
// crossing case row 4 goes first, so column 2 keeps 7 of its 8 cells, is no longer full and leaves
// too many.
TEST(IsRandomOkayTest, NearlyEmptyOnceFullLinesAreRemoved) {
    struct Case {
        const char* what;
        WorkingGrid grid;
        bool expected;
    };
    const Case cases[] = {
        {"empty", kEmpty, true},
        {"three cells",
         Grid("10000000"
              "00000000"
              "00010000"
              "00000000"
              "00000000"
              "00000000"
              "00000002"
              "00000000"),
         true},
        {"four cells in one row",
         Grid("00000000"
              "00000000"
              "00000000"
              "00000000"
              "11110000"
              "00000000"
              "00000000"
              "00000000"),
         false},
        {"the same row full",
         Grid("00000000"
              "00000000"
              "00000000"
              "00000000"
              "11112111"
              "00000000"
              "00000000"
              "00000000"),
         true},
        {"a full column plus three",
         Grid("00100000"
              "00100000"
              "00100001"
              "00100000"
              "00100000"
              "00100000"
              "00100000"
              "10100001"),
         true},
        // Columns are judged after the rows were emptied: this column lost a cell.
        {"a full column crossing a full row stays",
         Grid("00100000"
              "00100000"
              "00100000"
              "00100000"
              "11111111"
              "00100000"
              "00100000"
              "00100000"),
         false},
        {"stray marks count as filled",
         Grid("33000000"
              "33000000"
              "00000000"
              "00000000"
              "00000000"
              "00000000"
              "00000000"
              "00000000"),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(qx::IsRandomOkay(c.grid), c.expected) << c.what;
}

}  // namespace
