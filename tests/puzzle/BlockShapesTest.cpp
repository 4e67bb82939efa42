/*
 * Checks the block shape table by id. A shape is a list of offsets on a grid five columns wide,
 * from which cell count and extent are worked out and compared with known figures.
 */
#include <gtest/gtest.h>

#include <set>

#include "puzzle/BlockShapes.h"

using qx::BlockShapes;

namespace {

// Rows x columns of a shape's bounding grid, from its offsets.
std::pair<int, int> Extent(const std::vector<int>& offsets) {
    int rows = 0, minCol = 5, maxCol = 0;
    for (int v : offsets) {
        // An offset is row * 5 + column: 11 is row 2, column 1, and so needs three rows.
        rows = std::max(rows, v / 5 + 1);
        minCol = std::min(minCol, v % 5);
        maxCol = std::max(maxCol, v % 5);
    }
    // Columns are counted from column 0, even if the shape leaves it empty.
    return {rows, maxCol + 1};
}

TEST(BlockShapesTest, TableFiguresMatch) {
    struct Case {
        int id, cells, rows, cols;
    };
    const Case cases[] = {{1, 1, 1, 1},  {5, 2, 2, 2},  {10, 9, 3, 3}, {15, 5, 5, 1},
                          {39, 4, 3, 2}, {56, 5, 3, 3}, {57, 5, 2, 4}, {72, 5, 4, 2}};
    for (const Case& c : cases) {
        auto shape = BlockShapes::GetBlockShape(c.id);
        EXPECT_EQ(BlockShapes::CellCount(c.id), c.cells) << c.id;
        EXPECT_EQ(Extent(shape), std::make_pair(c.rows, c.cols)) << c.id;
    }
}

TEST(BlockShapesTest, EveryShapeIsDistinctAndStartsInRowZero) {
    std::set<std::vector<int>> seen;
    for (int id = BlockShapes::kFirstId; id <= BlockShapes::kLastId; ++id) {
        auto shape = BlockShapes::GetBlockShape(id);
        ASSERT_FALSE(shape.empty()) << id;
        EXPECT_LT(shape.front(), 5) << id;
        // insert reports false for a list already seen; lists are compared in order.
        EXPECT_TRUE(seen.insert(shape).second) << "duplicate shape " << id;
    }
}

TEST(BlockShapesTest, UnknownIdsHaveNoShapeAndCopiesAreFresh) {
    EXPECT_TRUE(BlockShapes::GetBlockShape(0).empty());
    EXPECT_TRUE(BlockShapes::GetBlockShape(73).empty());
    auto copy = BlockShapes::GetBlockShape(11);
    // Changing the returned list must not reach the table.
    copy.push_back(99);
    EXPECT_EQ(BlockShapes::CellCount(11), 4);
}

}  // namespace
