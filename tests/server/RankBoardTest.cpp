// The in-memory ranking board against the plain definition of a rank: sort everyone by
// (score desc, reached first, id) and count.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "store/MemoryRankBoard.h"

namespace qxs::store {
namespace {

constexpr int64_t kWeek = 7;

// The reference: every player's best, sorted the way the database's index sorts.
std::vector<BoardRow> Sorted(const std::map<std::string, BoardRow>& best) {
    std::vector<BoardRow> rows;
    for (const auto& [id, row] : best) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const BoardRow& a, const BoardRow& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.reachedAt != b.reachedAt) return a.reachedAt < b.reachedAt;
        return a.userId < b.userId;
    });
    return rows;
}

TEST(MemoryRankBoard, OrdersByScoreThenFirstReachedThenId) {
    MemoryRankBoard board;
    board.Reset(kWeek, {{"dave", 500, 30}, {"carol", 500, 10}, {"bob", 500, 10}, {"eve", 900, 50}});
    board.Offer(kWeek, "carol", 500, 5);  // equal is not better: carol keeps her time
    board.Offer(kWeek, "frank", 100, 60);
    board.Offer(kWeek, "dave", 400, 70);  // worse: kept 500

    const std::vector<std::pair<std::string, int>> expected = {
        {"eve", 1}, {"bob", 2}, {"carol", 3}, {"dave", 4}, {"frank", 5}};
    auto top = board.Top(kWeek, 10);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*top)[i].userId, expected[i].first);
        EXPECT_EQ(board.Place(kWeek, expected[i].first)->rank, expected[i].second);
    }
    EXPECT_EQ(board.Place(kWeek, "dave")->score, 500);
    EXPECT_EQ(board.Top(kWeek, 2)->size(), 2u);

    board.Offer(kWeek, "frank", 901, 80);  // a better game moves him up
    EXPECT_EQ(board.Place(kWeek, "frank")->rank, 1);
    EXPECT_EQ(board.Place(kWeek, "eve")->rank, 2);
    EXPECT_EQ(board.Place(kWeek, "nobody")->rank, 0);
}

TEST(MemoryRankBoard, AnswersOnlyForThePeriodItHolds) {
    MemoryRankBoard board;
    EXPECT_FALSE(board.Top(kWeek, 10));  // never filled: everything comes from the database
    board.Reset(kWeek, {{"ann", 10, 1}});
    board.Offer(kWeek - 1, "late", 999, 2);  // a score of the week before
    EXPECT_EQ(board.Top(kWeek, 10)->size(), 1u);
    EXPECT_FALSE(board.Place(kWeek - 1, "ann"));

    board.Reset(kWeek + 1, {});
    EXPECT_EQ(board.period(), kWeek + 1);
    EXPECT_TRUE(board.Top(kWeek + 1, 10)->empty());
    EXPECT_EQ(board.Place(kWeek + 1, "ann")->rank, 0);
}

// Many players over few distinct scores, so ties and moves are the common case.
TEST(MemoryRankBoard, AgreesWithSortingAfterManyRandomGames) {
    std::mt19937 random(20240311);
    std::uniform_int_distribution<int> player(0, 299), score(0, 40);
    MemoryRankBoard board;
    std::map<std::string, BoardRow> best;
    board.Reset(kWeek, {});
    for (int64_t t = 1; t <= 3000; ++t) {
        const std::string id = "p" + std::to_string(player(random));
        const int64_t points = score(random);
        board.Offer(kWeek, id, points, t / 3);  // several games share a second
        auto [at, added] = best.try_emplace(id, BoardRow{id, points, t / 3});
        if (!added && points > at->second.score) at->second = BoardRow{id, points, t / 3};
    }
    const auto expected = Sorted(best);
    auto top = board.Top(kWeek, 1000);
    ASSERT_EQ(top->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ((*top)[i].userId, expected[i].userId) << "at " << i;
        ASSERT_EQ((*top)[i].score, expected[i].score);
        ASSERT_EQ(board.Place(kWeek, expected[i].userId)->rank, static_cast<int>(i) + 1);
    }

    // Filling from rows in any order gives the same board as taking the games one by one.
    auto shuffled = expected;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    MemoryRankBoard refilled;
    refilled.Reset(kWeek, shuffled);
    for (const auto& row : expected)
        ASSERT_EQ(refilled.Place(kWeek, row.userId)->rank, board.Place(kWeek, row.userId)->rank);
}

}  // namespace
}  // namespace qxs::store
