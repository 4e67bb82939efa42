// The PostgreSQL storage ranks exactly as the embedded one, on the database alone, with
// Redis beside it and with a Redis that does not answer: the same games given to both
// answer the same top list and the same own ranks, ties (same score, same second) going
// by id in bytes whatever the database's locale. A Redis that comes back empty is filled
// again from the database.
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include "ServerProcess.h"
#include "store/PgStorage.h"
#include "store/RedisLink.h"
#include "store/SqliteStorage.h"

namespace qxs::store {
namespace {

constexpr int64_t kStart = 1'710'000'000;

RankPeriod Current(Storage& storage, int64_t now) {
    return storage.CurrentPeriod(
        now, [](int64_t t) { return t + 7 * 86400; }, [](int) { return std::vector<NewMail>{}; });
}

enum class Beside { Nothing, Redis, SilentRedis };

class PgRank : public ::testing::TestWithParam<Beside> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testing::UsesPostgres()) << "runs on the PostgreSQL test cluster";
        if (GetParam() == Beside::Nothing) return;
        // As in qx-server: a write to a Redis that went away must not end the process.
        signal(SIGPIPE, SIG_IGN);
        RedisAddress address;
        if (GetParam() == Beside::Redis) {
            ASSERT_TRUE(testing::UsesRedis()) << "runs with the test Redis";
            address.socketPath = testing::RedisSocket();
        } else {
            address.socketPath = (folder.path() / "nobody-listens.sock").string();
        }
        link = std::make_unique<RedisLink>(address, 2);
        shared.UseRedis(*link);
    }

    // Random scores of players whose ids sort differently in bytes and in a natural-language
    // locale, many of them tied, given to both storages.
    void SaveScores(int count, int64_t& now) {
        static const std::vector<std::string> ids = {"a_QX",  "B_QX", "b_QX",  "A_QX",
                                                     "_QX",   "Z.QX", "z-QX",  "10_QX",
                                                     "9_QX",  "aa_QX", "a@QX", "a:QX"};
        std::uniform_int_distribution<size_t> player(0, ids.size() - 1);
        std::uniform_int_distribution<int> score(0, 3);
        for (int i = 0; i < count; ++i) {
            if (i % 8 == 0) ++now;
            const std::string& id = ids[player(random)];
            const int64_t points = score(random) * 10;
            ASSERT_EQ(shared.SaveScore(sharedWeek, id, points, now),
                      embedded.SaveScore(embeddedWeek, id, points, now));
        }
    }

    void ExpectTheSameRanking(const char* when) {
        const auto expected = embedded.TopScores(embeddedWeek, 100);
        const auto actual = shared.TopScores(sharedWeek, 100);
        ASSERT_EQ(actual.size(), expected.size()) << when;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].userId, expected[i].userId) << when << ", rank " << i + 1;
            EXPECT_EQ(actual[i].score, expected[i].score) << when << ", rank " << i + 1;
        }
        for (const auto& entry : expected) {
            const auto mine = shared.OwnEntry(sharedWeek, entry.userId);
            ASSERT_TRUE(mine.has_value()) << when << ", " << entry.userId;
            EXPECT_EQ(mine->rank, entry.rank) << when << ", " << entry.userId;
            EXPECT_EQ(mine->score, entry.score) << when << ", " << entry.userId;
        }
        EXPECT_FALSE(shared.OwnEntry(sharedWeek, "absent_QX")) << when;
    }

    testing::TempFolder folder;
    SqliteStorage embedded{(folder.path() / "rank.db").string(), 1};
    PgStorage shared{testing::NewPostgresDatabase(), 2};
    std::unique_ptr<RedisLink> link;
    int64_t embeddedWeek = Current(embedded, kStart).id;
    int64_t sharedWeek = Current(shared, kStart).id;
    std::mt19937 random{7};
};

INSTANTIATE_TEST_SUITE_P(Beside, PgRank,
                         ::testing::Values(Beside::Nothing, Beside::Redis, Beside::SilentRedis),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Beside::Nothing: return "DatabaseOnly";
                                 case Beside::Redis: return "WithRedis";
                                 case Beside::SilentRedis: return "WithSilentRedis";
                             }
                             return "";
                         });

TEST_P(PgRank, AnswersAsTheEmbeddedStorageDoesWithManyTies) {
    int64_t now = kStart;
    SaveScores(200, now);
    // Twice: with Redis the first reading may fill it, the second reads from it.
    ExpectTheSameRanking("first reading");
    ExpectTheSameRanking("second reading");
}

TEST_P(PgRank, ARedisThatComesBackEmptyIsFilledFromTheDatabase) {
    if (GetParam() != Beside::Redis) GTEST_SKIP() << "a test of the ranking in Redis";
    int64_t now = kStart;
    SaveScores(100, now);
    ExpectTheSameRanking("before the restart");
    ASSERT_TRUE(testing::RestartRedis());
    const std::vector<std::string> filledMark = {
        "KEYS", "qx:*:rank:" + std::to_string(sharedWeek) + ":filled"};
    // Scores arrive before anything reads: Redis holds them, but not the week's others.
    SaveScores(20, now);
    EXPECT_EQ(link->Command(filledMark)->elements, 0u);
    ExpectTheSameRanking("first reading after the restart");
    // That reading filled Redis again, and the next ones are answered from it.
    EXPECT_EQ(link->Command(filledMark)->elements, 1u);
    ExpectTheSameRanking("second reading after the restart");
}

}  // namespace
}  // namespace qxs::store
