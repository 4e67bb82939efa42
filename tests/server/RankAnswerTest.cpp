// The ranking answer kept ready between requests against the answer built from scratch for
// every request, byte for byte, after each kind of change that may or may not touch the
// listed ranks.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "ServerProcess.h"
#include "content/ContentLoader.h"
#include "http/Envelope.h"
#include "http/RankAnswer.h"
#include "store/SqliteStorage.h"

namespace qxs::http {
namespace {

constexpr int kPlayers = 130;

class TestClock : public Clock {
  public:
    int64_t Now() const override { return now; }
    int64_t now = qxs::testing::KoreanTime(2024, 3, 6, 10, 0);
};

std::string Player(int n) {
    return "player" + std::to_string(n) + "_QX";
}

class RankAnswerTest : public ::testing::Test {
  protected:
    RankAnswerTest()
        : storage((folder.path() / "rank.db").string(), 2),
          pack(content::LoadPack(QX_CONTENT_DIR)),
          services(storage, pack, clock, std::string(32, 'k')),
          answer(services) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> score(1, 40);  // few scores: many ties
        for (int p = 0; p < kPlayers; ++p) {
            storage.CreateUser(Player(p), {{"qxNickName", "닉" + std::to_string(p)}},
                               {{1, 0, 0, true}, {8005, 5, 0, true}, {8007, 4, 0, true}},
                               clock.now);
            // Every fifth plays without a score this week.
            if (p % 5 != 4) Score(p, score(random) * 100);
            if (p % 3 == 0) clock.now += 1;  // shared seconds: ties on the time as well
        }
    }

    int64_t Period() { return services.CurrentRankPeriod().id; }
    void Score(int p, int64_t score) {
        storage.SaveScore(Period(), Player(p), score, clock.now);
    }
    void Equip(int p, int itemNo, int itemType) {
        storage.AddItem(Player(p), itemNo, itemType, clock.now);
        storage.EquipItem(Player(p), itemNo);
    }
    // Player 0 when nobody holds the rank.
    int PlayerAtRank(int rank) {
        const auto top = storage.TopScores(Period(), rank);
        if (top.size() < static_cast<size_t>(rank)) return 0;
        return std::stoi(top[static_cast<size_t>(rank - 1)].userId.substr(6));
    }

    // What the answer was when every request built it from the storage.
    std::string Reference(const std::string& userId) {
        const int64_t period = Period();
        json top = json::array();
        json mine;
        for (const auto& entry : storage.TopScores(period, 100)) {
            const bool own = entry.userId == userId;
            json wire =
                services.ProfileWire(entry.rank, own ? userId : services.pseudonym.For(entry.userId),
                                     entry.nickname, entry.score, entry.equippedItems);
            if (own) mine = wire;
            top.push_back(std::move(wire));
        }
        if (mine.is_null()) mine = services.OwnProfile(userId, period);
        return WireText(Envelope(json{{"topScore", top}, {"myRanking", mine}}));
    }

    void ExpectSameAnswers(const std::vector<int>& callers) {
        for (int p : callers)
            EXPECT_EQ(answer.EnvelopeFor(Player(p), Period()), Reference(Player(p)))
                << "caller " << Player(p);
    }

    qxs::testing::TempFolder folder;
    TestClock clock;
    store::SqliteStorage storage;
    content::Pack pack;
    Services services;
    RankAnswer answer;
};

TEST_F(RankAnswerTest, EqualsTheAnswerBuiltForEveryRequestAfterEachKindOfChange) {
    const int unranked = 4;    // no score this week
    const int outsider = 129;  // a score, below the list once the list is full
    Score(outsider, 1);
    struct Step {
        const char* change;
        std::function<int()> apply;  // answers the player it changed
    };
    const std::vector<Step> steps = {
        {"nothing", [] { return 0; }},
        {"a score enters the list", [&] { Score(unranked, 3500); return unranked; }},
        {"a score stays below the list", [&] { Score(outsider, 2); return outsider; }},
        {"a listed player takes the lead", [&] { int p = PlayerAtRank(40); Score(p, 9000); return p; }},
        {"a listed player changes nickname",
         [&] {
             int p = PlayerAtRank(7);
             storage.UpdateUser(Player(p), {{"qxNickName", "새이름"}}, clock.now);
             return p;
         }},
        {"a listed player equips a profile picture",
         [&] { int p = PlayerAtRank(60); Equip(p, 12, 0); return p; }},
        {"a listed player equips a background",
         [&] { int p = PlayerAtRank(2); Equip(p, 8009, 5); return p; }},
        {"an unlisted player renames, then enters the list",
         [&] {
             storage.UpdateUser(Player(outsider), {{"qxNickName", "바깥"}}, clock.now);
             ExpectSameAnswers({outsider, 0});
             Score(outsider, 4100);
             return outsider;
         }},
        {"the last listed player is pushed out",
         [&] { int p = PlayerAtRank(101); Score(p, 4200); return PlayerAtRank(101); }},
        {"the week turns", [&] { clock.now += 7 * 86400; return 0; }},
        {"the first score of the new week", [&] { Score(9, 50); return 9; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        ExpectSameAnswers({0, 1});  // the list is kept ready before the change
        const int changed = step.apply();
        ExpectSameAnswers({changed, unranked, outsider, PlayerAtRank(1), 3});
    }
}

}  // namespace
}  // namespace qxs::http
