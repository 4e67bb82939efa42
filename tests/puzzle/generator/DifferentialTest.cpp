#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BoardFile.h"
#include "RandomBoards.h"
#include "ReferenceSearch.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/PieceSearch.h"

// The production search and measures against the plain-written reference on
// random boards: same winner, same anchor, same float bits.

#ifndef QX_DIFFERENTIAL_BOARDS
#define QX_DIFFERENTIAL_BOARDS 100000
#endif

namespace {

using qx::WorkingGrid;
namespace ref = qx::reference;

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

std::string Describe(const WorkingGrid& g) {
    return qx::FormatWorkingGrid(g);
}

std::string Describe(const std::optional<qx::BlockData4::blockscore>& w) {
    if (!w) return "none";
    std::ostringstream out;
    out << "id " << w->id << " at " << w->location[0] << "," << w->location[1] << " score "
        << w->score;
    return out.str();
}

std::string Describe(const std::optional<ref::Candidate>& w) {
    if (!w) return "none";
    return Describe(std::optional<qx::BlockData4::blockscore>(
        qx::BlockData4::blockscore{w->id, w->score, w->location}));
}

bool Same(const std::optional<qx::BlockData4::blockscore>& a,
          const std::optional<ref::Candidate>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->id == b->id && a->location == b->location && Bits(a->score) == Bits(b->score));
}

struct ChunkResult {
    std::vector<std::string> mismatches;
    int boards = 0;    // fresh random boards
    int searches = 0;  // those plus the continued sets
    int withoutCandidate = 0;
    int linesFirst = 0;  // best score below 0.5: every candidate competed on lines and contact
};

void Compare(const WorkingGrid& grid, ChunkResult& result,
             std::optional<ref::Candidate>& expected) {
    ++result.searches;
    expected = ref::CreateBlock(grid);
    const auto actual = qx::FindBestBlock(grid);
    if (!Same(actual, expected) && result.mismatches.size() < 5)
        result.mismatches.push_back(Describe(grid) + ": expected " + Describe(expected) + ", got " +
                                    Describe(actual));
    if (!expected)
        ++result.withoutCandidate;
    else if (expected->score < 0.5f)
        ++result.linesFirst;
}

// One chunk of boards from its own seed, so the boards do not depend on how
// many threads share the work. Every eighth board is carried on like a set in
// the making: the winner is written in as a chosen piece and the board
// searched again, twice.
ChunkResult RunChunk(uint64_t seed, int boards) {
    ChunkResult result;
    ref::RandomBoards random(seed);
    std::optional<ref::Candidate> expected;
    for (; result.boards < boards; ++result.boards) {
        WorkingGrid grid = random.Next();
        Compare(grid, result, expected);
        for (int slot = 1; slot < 3 && result.boards % 8 == 0 && expected; ++slot) {
            qx::PlaceBlockOnVirtualMap(grid, expected->id, expected->location[0],
                                       expected->location[1]);
            Compare(grid, result, expected);
        }
    }
    return result;
}

TEST(PieceSearchDifferentialTest, WinnerMatchesTheReferenceBitForBit) {
    const int total = QX_DIFFERENTIAL_BOARDS;
    const int chunks = 64;
    std::vector<ChunkResult> results(chunks);
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (int c = static_cast<int>(t); c < chunks; c += static_cast<int>(threads))
                results[c] = RunChunk(0xB10C0000u + static_cast<uint64_t>(c),
                                      total / chunks + (c < total % chunks ? 1 : 0));
        });
    }
    for (auto& thread : pool) thread.join();

    ChunkResult all;
    for (const ChunkResult& r : results) {
        all.boards += r.boards;
        all.searches += r.searches;
        all.withoutCandidate += r.withoutCandidate;
        all.linesFirst += r.linesFirst;
        for (const std::string& m : r.mismatches) ADD_FAILURE() << m;
    }
    EXPECT_EQ(all.boards, total);
    std::printf(
        "%d boards, %d searches: %d with the best score below 0.5, %d without a candidate\n",
        all.boards, all.searches, all.linesFirst, all.withoutCandidate);
    // Both tie-break regimes and the empty answer must be well represented.
    EXPECT_GT(all.linesFirst, total / 20);
    EXPECT_GT(all.searches - all.linesFirst - all.withoutCandidate, total / 20);
    EXPECT_GT(all.withoutCandidate, total / 200);
}

// The committed boards of bot games (qx-sim boards), as the benchmark runs them.
TEST(PieceSearchDifferentialTest, WinnerMatchesTheReferenceOnBoardsFromBotGames) {
    const std::vector<ref::Grid> boards = ref::ReadBoardFile(QX_BOT_BOARDS);
    ASSERT_GT(boards.size(), 1000u) << QX_BOT_BOARDS;
    ChunkResult result;
    std::optional<ref::Candidate> expected;
    for (const ref::Grid& grid : boards) Compare(grid, result, expected);
    for (const std::string& m : result.mismatches) ADD_FAILURE() << m;
}

TEST(PieceSearchDifferentialTest, MeasuresMatchTheReferenceForAnyShapeAndAnchor) {
    ref::RandomBoards random(77);
    uint64_t pick = 12345;
    auto next = [&pick](int n) {
        pick = pick * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((pick >> 33) % static_cast<uint64_t>(n));
    };
    int placed = 0;
    for (int i = 0; i < 3000; ++i) {
        const WorkingGrid grid = random.Next();
        for (int j = 0; j < 10; ++j) {
            const int id = 1 + next(qx::BlockShapes::kLastId);
            const int row = next(11) - 2, col = next(11) - 2;  // anchors partly off the board
            const qx::BlockData4::blockscore block{id, 0, {row, col}};
            const ref::Candidate candidate{id, 0, {row, col}};
            const int cells = qx::BlockShapes::CellCount(id);
            const float expectedScore = ref::CalcScore(grid, id, cells, row, col);
            ASSERT_EQ(Bits(qx::CalcScore(grid, id, cells, row, col)), Bits(expectedScore))
                << Describe(grid) << " id " << id << " at " << row << "," << col;
            ASSERT_EQ(Bits(qx::CheckPlanes(grid, block)), Bits(ref::CheckPlanes(grid, candidate)))
                << Describe(grid) << " id " << id << " at " << row << "," << col;
            ASSERT_EQ(Bits(qx::CheckLine(grid, block)), Bits(ref::CheckLine(grid, candidate)))
                << Describe(grid) << " id " << id << " at " << row << "," << col;
            placed += expectedScore > -10;
        }
    }
    EXPECT_GT(placed, 1000);  // enough of the placements fit to exercise the sums
}

}  // namespace
