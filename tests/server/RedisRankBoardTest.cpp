// The ranking in Redis sorted sets: offers keep the better entry whatever order they arrive
// in (a refill that read the database before a newer score was committed may land after
// that score's own offer), and a week answers only once it was filled.
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include "ServerProcess.h"
#include "store/RedisRankBoard.h"

namespace qxs::store {
namespace {

constexpr int64_t kWeek = 7;

class RedisBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testing::UsesRedis()) << "runs with the test Redis (QX_TEST_REDIS)";
        signal(SIGPIPE, SIG_IGN);
    }

    static RedisAddress Address() {
        RedisAddress address;
        address.socketPath = testing::RedisSocket();
        return address;
    }

    std::vector<std::pair<std::string, int64_t>> TopList() {
        std::vector<std::pair<std::string, int64_t>> list;
        auto top = board.Top(kWeek, 10);
        EXPECT_TRUE(top.has_value());
        if (top)
            for (const auto& row : *top) list.emplace_back(row.userId, row.score);
        return list;
    }

    RedisLink link{Address(), 2};
    // A namespace of this test's own, as each database has.
    RedisRankBoard board{link, "qx:test" + std::to_string(std::random_device()()) + ":"};
};

TEST_F(RedisBoard, KeepsTheBetterEntryWhateverTheOrder) {
    board.Fill(kWeek, {});
    struct Case {
        const char* what;
        std::vector<BoardRow> first, then;
    };
    // After each case: "ann" 30 reached at 50, "bob" 30 reached at 40 (ahead of ann),
    // "cy" 10.
    const Case cases[] = {
        {"a lower score after a higher one", {{"ann", 30, 50}}, {{"ann", 20, 10}}},
        {"the same score reached later", {{"bob", 30, 40}}, {{"bob", 30, 55}}},
        {"a higher score after a lower one", {{"cy", 5, 1}}, {{"cy", 10, 60}}},
    };
    for (const auto& c : cases) {
        board.Offer(kWeek, c.first);
        board.Offer(kWeek, c.then);
    }
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"bob", 30}, {"ann", 30}, {"cy", 10}};
    EXPECT_EQ(TopList(), expected);
    // The same rows again in the other order change nothing.
    for (const auto& c : cases) {
        board.Offer(kWeek, c.then);
        board.Offer(kWeek, c.first);
    }
    EXPECT_EQ(TopList(), expected);
    const auto ann = board.Place(kWeek, "ann");
    ASSERT_TRUE(ann.has_value());
    EXPECT_EQ(ann->rank, 2);
    EXPECT_EQ(ann->score, 30);
    EXPECT_EQ(board.Place(kWeek, "nobody")->rank, 0);
}

TEST_F(RedisBoard, AnswersAWeekOnlyOnceItWasFilled) {
    board.Offer(kWeek, {{"early", 50, 1}});
    EXPECT_FALSE(board.Top(kWeek, 10).has_value());
    EXPECT_FALSE(board.Place(kWeek, "early").has_value());
    ASSERT_TRUE(board.ClaimFill(kWeek, false));
    // Another server meanwhile leaves the filling to the first.
    EXPECT_FALSE(board.ClaimFill(kWeek, false));
    board.Fill(kWeek, {{"early", 50, 1}, {"later", 40, 2}});
    EXPECT_FALSE(board.ClaimFill(kWeek, false));
    EXPECT_EQ(board.Top(kWeek, 10)->size(), 2u);
    EXPECT_EQ(board.Place(kWeek, "later")->rank, 2);
    // Another week is not filled by this one.
    EXPECT_FALSE(board.Top(kWeek + 1, 10).has_value());
}

}  // namespace
}  // namespace qxs::store
