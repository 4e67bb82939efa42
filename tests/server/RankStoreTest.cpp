// The storage's ranking answers (from its in-memory board) against the same questions asked
// of the database alone, across a restart, a week turn and a week turned by another
// process; and the write-ahead log kept small.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "ServerProcess.h"
#include "store/MemoryRankBoard.h"
#include "store/SqliteStorage.h"

namespace qxs::store {
namespace {

constexpr int64_t kStart = 1'710'000'000;
constexpr int64_t kWeekSeconds = 7 * 86400;
constexpr int kPlayers = 150;

// A board that never holds a period, so every ranking answer comes from the database.
class NoBoard : public RankBoard {
  public:
    int64_t period() const override { return -1; }
    void Reset(int64_t, const std::vector<BoardRow>&) override {}
    void Offer(int64_t, const std::string&, int64_t, int64_t) override {}
    std::optional<std::vector<BoardRow>> Top(int64_t, int) const override { return {}; }
    std::optional<BoardPlace> Place(int64_t, const std::string&) const override { return {}; }
};

class RankStore : public ::testing::Test {
  protected:
    std::string Path() const { return (folder.path() / "rank.db").string(); }
    std::unique_ptr<SqliteStorage> Open() {
        auto owned = std::make_unique<MemoryRankBoard>();
        board = owned.get();
        return std::make_unique<SqliteStorage>(Path(), 2, std::move(owned));
    }

    RankPeriod Current(Storage& storage, int64_t now) {
        return storage.CurrentPeriod(
            now, [](int64_t t) { return t + kWeekSeconds; },
            [](int) {
                return std::vector<NewMail>{{4, 100, "주간 랭킹", kStart + 30 * 86400}};
            });
    }

    // Games for random players; few distinct scores and shared seconds make ties common.
    void PlayGames(Storage& storage, int games) {
        std::uniform_int_distribution<int> player(0, kPlayers - 1), score(0, 30);
        const int64_t period = Current(storage, now).id;
        for (int i = 0; i < games; ++i) {
            if (i % 4 == 0) ++now;
            storage.SaveScore(period, "user" + std::to_string(player(random)), score(random) * 10,
                              now);
        }
    }

    // Every answer of the board-backed storage equals the database's own.
    void ExpectAgreesWithDatabase(Storage& storage) {
        SqliteStorage database(Path(), 1, std::make_unique<NoBoard>());
        const int64_t period = Current(storage, now).id;
        ASSERT_EQ(Current(database, now).id, period);
        ASSERT_EQ(board->period(), period) << "the answers must come from the board";
        const auto top = storage.TopScores(period, 100);
        const auto expected = database.TopScores(period, 100);
        ASSERT_EQ(top.size(), expected.size());
        for (size_t i = 0; i < top.size(); ++i) {
            EXPECT_EQ(top[i].rank, expected[i].rank);
            EXPECT_EQ(top[i].userId, expected[i].userId) << "rank " << i + 1;
            EXPECT_EQ(top[i].score, expected[i].score);
            EXPECT_EQ(top[i].nickname, expected[i].nickname);
            EXPECT_EQ(top[i].equippedItems, expected[i].equippedItems);
        }
        for (int p = 0; p < kPlayers; ++p) {
            const std::string id = "user" + std::to_string(p);
            auto own = storage.OwnEntry(period, id);
            auto fromDatabase = database.OwnEntry(period, id);
            ASSERT_EQ(own.has_value(), fromDatabase.has_value()) << id;
            if (!own) continue;
            EXPECT_EQ(own->rank, fromDatabase->rank) << id;
            EXPECT_EQ(own->score, fromDatabase->score) << id;
        }
    }

    void SetUp() override {
        auto storage = Open();
        for (int p = 0; p < kPlayers; ++p)
            storage->CreateUser("user" + std::to_string(p),
                                {{"qxNickName", "닉" + std::to_string(p)}},
                                {{1, 0, now, true}, {8005, 5, now, true}}, now);
    }

    qxs::testing::TempFolder folder;
    const MemoryRankBoard* board = nullptr;  // the last opened storage's
    std::mt19937 random{7};
    int64_t now = kStart;
};

TEST_F(RankStore, BoardAgreesWithTheDatabaseAcrossRestartAndWeekTurns) {
    {
        auto storage = Open();
        PlayGames(*storage, 300);
        ExpectAgreesWithDatabase(*storage);
    }
    auto storage = Open();  // a restart fills the board from the file
    ExpectAgreesWithDatabase(*storage);
    PlayGames(*storage, 200);
    ExpectAgreesWithDatabase(*storage);

    const int64_t firstWeek = Current(*storage, now).id;
    now += kWeekSeconds;  // the week turns: the board starts empty
    EXPECT_TRUE(storage->TopScores(Current(*storage, now).id, 100).empty());
    EXPECT_EQ(storage->TopScores(firstWeek, 100).size(), 100u);  // the closed week stays
    PlayGames(*storage, 100);
    ExpectAgreesWithDatabase(*storage);

    // Another process (the admin's command) turns the week under the running storage.
    SqliteStorage(Path(), 1).ClosePeriodNow(
        now, [](int64_t t) { return t + kWeekSeconds; },
        [](int) { return std::vector<NewMail>{}; });
    ExpectAgreesWithDatabase(*storage);
    PlayGames(*storage, 100);
    ExpectAgreesWithDatabase(*storage);
}

// At start-up the port opens before the board is filled: meanwhile the database answers,
// and scores saved then are on the board once it is filled.
TEST_F(RankStore, ADeferredBoardLeavesTheAnswersToTheDatabaseUntilItIsFilled) {
    {
        auto storage = Open();
        PlayGames(*storage, 300);
    }
    auto storage = Open();
    storage->DeferBoardFill();
    const int64_t period = Current(*storage, now).id;
    EXPECT_NE(board->period(), period);
    SqliteStorage database(Path(), 1, std::make_unique<NoBoard>());
    PlayGames(*storage, 50);
    const auto top = storage->TopScores(period, 100);
    ASSERT_EQ(top.size(), 100u);
    const auto expected = database.TopScores(period, 100);
    for (size_t i = 0; i < top.size(); i += 9) {
        EXPECT_EQ(top[i].userId, expected[i].userId) << "rank " << i + 1;
        auto own = storage->OwnEntry(period, top[i].userId);
        ASSERT_TRUE(own) << top[i].userId;
        EXPECT_EQ(own->rank, static_cast<int>(i) + 1);
    }

    storage->FillBoardNow();
    ExpectAgreesWithDatabase(*storage);
}

// A reader that never lets go keeps SQLite from restarting the log; once it is gone the
// checkpoint empties the log, and the data is all there.
TEST_F(RankStore, CheckpointTruncatesALogThatReadersKeptGrowing) {
    auto storage = Open();
    const auto walSize = [&] { return std::filesystem::file_size(Path() + "-wal"); };

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM users;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    PlayGames(*storage, 400);
    EXPECT_FALSE(storage->CheckpointWalIfLarge(1'000'000));  // under the limit: left alone
    const auto grown = walSize();
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    ASSERT_GT(grown, 400u * 4096u);

    EXPECT_TRUE(storage->CheckpointWalIfLarge(16));
    EXPECT_EQ(walSize(), 0u);
    ExpectAgreesWithDatabase(*storage);
}

}  // namespace
}  // namespace qxs::store
