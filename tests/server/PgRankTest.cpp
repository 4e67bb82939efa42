// The PostgreSQL storage ranks exactly as the embedded one: the same games given to both
// answer the same top list and the same own ranks, ties (same score, same second) going
// by id in bytes whatever the database's locale.
#include <gtest/gtest.h>

#include <random>

#include "ServerProcess.h"
#include "store/PgStorage.h"
#include "store/SqliteStorage.h"

namespace qxs::store {
namespace {

constexpr int64_t kStart = 1'710'000'000;

RankPeriod Current(Storage& storage, int64_t now) {
    return storage.CurrentPeriod(
        now, [](int64_t t) { return t + 7 * 86400; }, [](int) { return std::vector<NewMail>{}; });
}

TEST(PgRank, AnswersAsTheEmbeddedStorageDoesWithManyTies) {
    ASSERT_TRUE(testing::UsesPostgres()) << "runs on the PostgreSQL test cluster";
    testing::TempFolder folder;
    SqliteStorage embedded((folder.path() / "rank.db").string(), 1);
    PgStorage shared(testing::NewPostgresDatabase(), 2);
    const int64_t embeddedWeek = Current(embedded, kStart).id;
    const int64_t sharedWeek = Current(shared, kStart).id;

    // Ids that sort differently in bytes and in a natural-language locale.
    const std::vector<std::string> ids = {"a_QX", "B_QX", "b_QX", "A_QX", "_QX", "Z.QX", "z-QX",
                                          "10_QX", "9_QX", "aa_QX", "a@QX", "a:QX"};
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> player(0, ids.size() - 1);
    std::uniform_int_distribution<int> score(0, 3);
    int64_t now = kStart;
    for (int i = 0; i < 200; ++i) {
        if (i % 8 == 0) ++now;
        const std::string& id = ids[player(random)];
        const int64_t points = score(random) * 10;
        ASSERT_EQ(shared.SaveScore(sharedWeek, id, points, now),
                  embedded.SaveScore(embeddedWeek, id, points, now));
    }

    const auto expected = embedded.TopScores(embeddedWeek, 100);
    const auto actual = shared.TopScores(sharedWeek, 100);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].userId, expected[i].userId) << "rank " << i + 1;
        EXPECT_EQ(actual[i].score, expected[i].score) << "rank " << i + 1;
    }
    for (const auto& id : ids) {
        const auto mine = shared.OwnEntry(sharedWeek, id);
        const auto reference = embedded.OwnEntry(embeddedWeek, id);
        ASSERT_EQ(mine.has_value(), reference.has_value()) << id;
        if (mine) {
            EXPECT_EQ(mine->rank, reference->rank) << id;
        }
    }
    EXPECT_FALSE(shared.OwnEntry(sharedWeek, "absent_QX"));
}

}  // namespace
}  // namespace qxs::store
