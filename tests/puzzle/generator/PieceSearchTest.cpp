#include <gtest/gtest.h>

#include "GridText.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/PieceSearch.h"

namespace {

using qx::BlockData4;
using qx::WorkingGrid;
using qx::testing::Grid;

// Row 4 holds `row4`, the rest is empty.
WorkingGrid Row4(const char* row4) {
    return Grid(std::string(32, '0') + row4 + std::string(24, '0'));
}

struct Placement {
    int id, row, col;
    float score, lines;
};

// Every placement the search could list, with its score and lines.
std::vector<Placement> AllCandidates(const WorkingGrid& g) {
    std::vector<Placement> all;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            for (int id = qx::kSearchFirstId; id <= qx::kSearchLastId; ++id) {
                const float s = qx::CalcScore(g, id, qx::BlockShapes::CellCount(id), r, c);
                if (s > -10) all.push_back({id, r, c, s, qx::CheckLine(g, {id, s, {r, c}})});
            }
    return all;
}

TEST(PieceSearchTest, WinnersOfHandBuiltBoards) {
    struct Case {
        const char* what;
        WorkingGrid grid;
        int id, row, col;
        float score;
    };
    const Case cases[] = {
        // Every shape but the squares is lonely on an empty board; the 2x2
        // square scores -4 in each corner and the first one found wins.
        {"empty board", qx::testing::kEmpty, 11, 0, 0, -4.0f},
        {"best score below 0.5: completing the row wins", Row4("11111110"), 26, 3, 5, -1.97f},
        {"best score 0.5 or more: only the best scores compete",
         Grid(std::string(48, '0') + "11111110" + std::string(8, '0')), 12, 7, 0, 3.04f},
        // Id 36 first scores -9 at an earlier anchor; at (4,5), also -9, it
        // completes row 4 and takes that entry over. Were it appended instead,
        // id 37 at (3,5) would win.
        {"equal score and more lines take over the id's entry", Row4("11111100"), 36, 4, 5, -9.0f},
    };
    for (const Case& c : cases) {
        const auto winner = qx::FindBestBlock(c.grid);
        ASSERT_TRUE(winner.has_value()) << c.what;
        EXPECT_EQ(winner->id, c.id) << c.what;
        EXPECT_EQ(winner->location, (std::array<int, 2>{c.row, c.col})) << c.what;
        EXPECT_FLOAT_EQ(winner->score, c.score) << c.what;
    }
}

TEST(PieceSearchTest, BelowHalfAPointLinesOutrankABetterFit) {
    const WorkingGrid g = Row4("11111110");
    const auto winner = qx::FindBestBlock(g);
    ASSERT_TRUE(winner);
    EXPECT_EQ(qx::CheckLine(g, *winner), 0.5f);
    bool betterFitWithoutLine = false;
    for (const Placement& p : AllCandidates(g)) {
        EXPECT_LT(p.score, 0.5f);
        betterFitWithoutLine = betterFitWithoutLine || (p.score > winner->score && p.lines == 0);
    }
    EXPECT_TRUE(betterFitWithoutLine);
}

TEST(PieceSearchTest, FromHalfAPointLinesOnlySeparateTheBestScores) {
    const WorkingGrid g = Grid(std::string(48, '0') + "11111110" + std::string(8, '0'));
    const auto winner = qx::FindBestBlock(g);
    ASSERT_TRUE(winner);
    bool lowerScoreWithLine = false;
    for (const Placement& p : AllCandidates(g)) {
        EXPECT_LE(p.score, winner->score);
        lowerScoreWithLine = lowerScoreWithLine || p.lines > qx::CheckLine(g, *winner);
    }
    EXPECT_TRUE(lowerScoreWithLine);
}

TEST(PieceSearchTest, NoCandidateWhenNothingFits) {
    WorkingGrid full;
    for (auto& line : full) line.fill(1);
    EXPECT_FALSE(qx::FindBestBlock(full).has_value());
    EXPECT_FALSE(qx::FindBestBlock(qx::testing::IsolatedHoles()).has_value());
}

}  // namespace
