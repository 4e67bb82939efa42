// Three servers on one PostgreSQL database with the clients spread over them, on the
// database alone and with Redis beside it: the same answers as one server, every once-only
// grant given once while the servers race for it, the login limits held across them, and a
// server killed hard losing nothing it acknowledged.
#include <libpq-fe.h>

#include <latch>
#include <thread>

#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class SharedDatabase : public ApiTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UsesPostgres()) << "runs on the PostgreSQL test cluster (QX_TEST_POSTGRES)";
        if (GetParam()) {
            ASSERT_TRUE(UsesRedis()) << "runs with the test Redis (QX_TEST_REDIS)";
        }
        for (size_t i = 0; i < kServers; ++i) On(i).redis = GetParam() ? RedisSocket() : "";
        ApiTest::SetUp();
        for (auto& other : others) other.Start();
    }

    ServerProcess& On(size_t index) { return index == 0 ? server : others[index - 1]; }
    static constexpr size_t kServers = 3;

    void SetClockEverywhere(int64_t unixSeconds) {
        for (size_t i = 0; i < kServers; ++i) On(i).SetClock(unixSeconds);
    }

    // One request to one server, as the device `device` (with its secret).
    Reply Call(size_t index, const std::string& device, const std::string& method,
               const std::string& path, const json& body = nullptr) {
        auto client = On(index).Client();
        if (auto found = secrets.find(device); found != secrets.end())
            client.set_default_headers({{kSecretHeader, found->second}});
        if (method == "GET") return testing::Get(client, path);
        return body.is_null() ? testing::Post(client, path) : testing::Post(client, path, body);
    }

    // The same request sent `perServer` times to every server, all released at once;
    // answers how many were answered with each status.
    std::map<int, int> Race(const std::string& device, const std::string& method,
                            const std::string& path, const json& body = nullptr,
                            int perServer = 2) {
        const int total = static_cast<int>(kServers) * perServer;
        std::latch start(total);
        std::vector<int> statuses(static_cast<size_t>(total));
        std::vector<std::thread> threads;
        for (int i = 0; i < total; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                statuses[static_cast<size_t>(i)] =
                    Call(static_cast<size_t>(i) % kServers, device, method, path, body).status;
            });
        }
        for (auto& thread : threads) thread.join();
        std::map<int, int> counts;
        for (int status : statuses) ++counts[status];
        return counts;
    }

    // A verified ranking game started on one server and ended on another.
    int64_t PlayAcross(size_t startOn, size_t endOn, const std::string& user) {
        Reply start = Call(startOn, user, "POST", "/v1/qx/game/start",
                           {{"qxUserId", user}, {"level", qx::LevelDef::Ranking().puzzleNo}});
        EXPECT_EQ(start.status, 200) << start.envelope.dump();
        const uint64_t seed = std::stoull(start.data()["seed"].get<std::string>());
        const qx::GameLog log = qx::sim::PlayRulesGame(qx::LevelDef::Ranking(), seed, 3000);
        Reply end = Call(endOn, user, "POST", "/v1/qx/game/end",
                         {{"qxUserId", user},
                          {"gameNo", start.data()["gameNo"]},
                          {"log", qx::GameLogToJson(log)}});
        EXPECT_EQ(end.status, 200) << end.envelope.dump();
        return end.data()["score"].get<int64_t>();
    }

    int MailsTitled(size_t index, const std::string& user, const std::string& title) {
        int count = 0;
        for (const auto& mail : Call(index, user, "GET", "/v1/qx/mail?userId=" + user).data())
            if (mail["qxItemTxt"] == title) ++count;
        return count;
    }

    // The ranking as the database alone answers it: a server on the same database without
    // Redis.
    json RankingFromTheDatabase(const std::string& user) {
        TempFolder folder;
        ServerProcess reference(folder.path(), QX_CONTENT_DIR, server.database());
        reference.redis.clear();
        reference.SetClock(server.clock());
        reference.Start();
        auto client = reference.Client();
        client.set_default_headers({{kSecretHeader, secrets[user]}});
        return testing::Get(client, "/v1/qx/rank-info?userId=" + user).data();
    }

    json RankInfo(size_t index, const std::string& user) {
        return Call(index, user, "GET", "/v1/qx/rank-info?userId=" + user).data();
    }

    // Rows of one statement on the shared database.
    int CountRows(const char* sql) {
        PGconn* conn = PQconnectdb(server.database().c_str());
        PGresult* result = PQexec(conn, sql);
        const int count =
            PQresultStatus(result) == PGRES_TUPLES_OK ? std::stoi(PQgetvalue(result, 0, 0)) : -1;
        PQclear(result);
        PQfinish(conn);
        return count;
    }

    std::string NewPlayer(size_t index, const std::string& id) {
        Reply made = Call(index, id, "POST", "/v1/qx/new-user", {{"qxUserId", id}, {"qxNickName", id}});
        EXPECT_EQ(made.status, 200);
        secrets[id] = made.issuedSecret;
        return id;
    }

    TempFolder secondFolder, thirdFolder;
    ServerProcess others[kServers - 1] = {
        ServerProcess(secondFolder.path(), QX_CONTENT_DIR, server.database()),
        ServerProcess(thirdFolder.path(), QX_CONTENT_DIR, server.database())};
};

INSTANTIATE_TEST_SUITE_P(Backends, SharedDatabase, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "WithRedis" : "DatabaseOnly";
                         });

TEST_P(SharedDatabase, OnceOnlyGrantsAreGivenOnceWhileServersRace) {
    NewUser("racer_QX");
    ASSERT_EQ(server.Admin({"send-mail", "--user", "racer_QX", "--item", "8001", "--count", "1",
                            "--title", "coupon"}),
              0);
    const auto mailNo = Get("/v1/qx/mail?userId=racer_QX").data().at(0)["qxMailNo"].get<int64_t>();
    const json shareCoupon = {{"qxUserId", "racer_QX"}, {"qxUseTicketCnt", "0"}, {"itemNo", "8004"}};
    struct Case {
        const char* what;
        const char* method;
        std::string path;
        json body;
    };
    const Case cases[] = {
        {"daily reward", "GET", "/v1/qx/daily-reward?userId=racer_QX", nullptr},
        {"mail receipt", "POST",
         "/v1/qx/mail/receive?mailNo=" + std::to_string(mailNo) + "&userId=racer_QX", nullptr},
        {"coupon issue", "POST", "/v1/qx/user-coupon/issue", shareCoupon},
    };
    for (const auto& c : cases) {
        const auto statuses = Race("racer_QX", c.method, c.path, c.body);
        EXPECT_EQ(statuses, (std::map<int, int>{{200, 1}, {409, 5}})) << c.what;
    }
    // The mail's coupon and the share coupon, each once.
    EXPECT_EQ(Call(2, "racer_QX", "GET", "/v1/qx/user-coupon?userId=racer_QX").data().size(), 2u);
    EXPECT_EQ(Call(1, "racer_QX", "GET", "/v1/qx/user-info?userId=racer_QX").data()["qxAccumDate"],
              1);
}

TEST_P(SharedDatabase, RankingAndTheWeeklyCloseAreTheSameOnEveryServer) {
    const std::vector<std::string> players = {"one_QX", "two_QX", "three_QX", "four_QX"};
    for (size_t i = 0; i < players.size(); ++i) {
        NewPlayer(i % kServers, players[i]);
        PlayAcross(i % kServers, (i + 1) % kServers, players[i]);
    }
    const json expected = RankingFromTheDatabase("one_QX");
    ASSERT_EQ(expected["topScore"].size(), players.size());
    for (size_t i = 0; i < kServers; ++i) EXPECT_EQ(RankInfo(i, "one_QX"), expected);

    // Monday: every server meets the ended week at once; it is paid once.
    SetClockEverywhere(KoreanTime(2024, 3, 11, 0, 5));
    for (const auto& player : players) Race(player, "GET", "/v1/qx/mail?userId=" + player);
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(MailsTitled(i % kServers, players[i], "주간 랭킹"), 2) << players[i];
    EXPECT_EQ(Call(2, "two_QX", "GET", "/v1/qx/rank-info?userId=two_QX").data()["topScore"].size(),
              0u);
}

// Every server may keep the top list it built; a change made through another server
// still shows in the next answer of each.
TEST_P(SharedDatabase, AChangeOnOneServerShowsInTheNextListOfTheOthers) {
    for (size_t i = 0; i < 2; ++i) PlayAcross(i, i, NewPlayer(i, "listed" + std::to_string(i) + "_QX"));
    for (size_t i = 0; i < kServers; ++i) ASSERT_EQ(RankInfo(i, "listed0_QX")["topScore"].size(), 2u);

    PlayAcross(2, 2, NewPlayer(2, "newcomer_QX"));
    json expected = RankingFromTheDatabase("listed0_QX");
    ASSERT_EQ(expected["topScore"].size(), 3u);
    for (size_t i = 0; i < kServers; ++i) EXPECT_EQ(RankInfo(i, "listed0_QX"), expected) << i;

    ASSERT_EQ(Call(1, "listed1_QX", "POST", "/v1/qx/save-user-info",
                   {{"qxUserId", "listed1_QX"}, {"qxNickName", "renamed"}})
                  .status,
              200);
    expected = RankingFromTheDatabase("listed0_QX");
    for (size_t i = 0; i < kServers; ++i) EXPECT_EQ(RankInfo(i, "listed0_QX"), expected) << i;
    EXPECT_NE(expected.dump().find("renamed"), std::string::npos);
}

TEST_P(SharedDatabase, TheRankingOutlivesARedisRestart) {
    if (!GetParam()) GTEST_SKIP() << "a test of the ranking in Redis";
    const std::vector<std::string> players = {"early_QX", "late_QX", "third_QX"};
    for (size_t i = 0; i < 2; ++i) PlayAcross(i, i + 1, NewPlayer(i, players[i]));
    const json before = RankInfo(0, "early_QX");
    ASSERT_EQ(before["topScore"].size(), 2u);

    // Redis comes back empty: the first answers come from the database while one server
    // fills Redis again, the next ones from Redis, all the same.
    ASSERT_TRUE(RestartRedis());
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < kServers; ++i)
            EXPECT_EQ(RankInfo(i, "early_QX"), before) << "server " << i << ", round " << round;

    // A score after the restart takes its place among the refilled ones.
    PlayAcross(2, 0, NewPlayer(2, players[2]));
    const json expected = RankingFromTheDatabase("third_QX");
    ASSERT_EQ(expected["topScore"].size(), 3u);
    for (size_t i = 0; i < kServers; ++i) EXPECT_EQ(RankInfo(i, "third_QX"), expected);
}

TEST_P(SharedDatabase, LoginLimitsHoldAcrossServers) {
    NewPlayer(0, "owner_QX");
    const auto login = [&](size_t index, const std::string& password, const std::string& device) {
        return Call(index, device, "POST", "/v1/qx/login-cloud-access",
                    {{"qxCloudId", "shared01"}, {"qxCloudPw", password}, {"qxDeviceId", device}});
    };
    ASSERT_EQ(Call(0, "owner_QX", "POST", "/v1/qx/save-cloud-access",
                   {{"qxCloudId", "shared01"}, {"qxCloudPw", "rightpw1"}, {"qxDeviceId", "owner_QX"}})
                  .status,
              200);
    // Five wrong guesses spread over the servers use up the id's free attempts on all.
    for (size_t attempt = 0; attempt < 5; ++attempt) {
        const Reply guess = login(attempt % kServers, "wrongpw" + std::to_string(attempt), "thief_QX");
        ASSERT_EQ(guess.status, 200);
        EXPECT_EQ(guess.data()["qxUserId"], "");
    }
    for (size_t i = 0; i < kServers; ++i)
        EXPECT_EQ(login(i, "rightpw1", "phone_QX").status, 429) << "server " << i;
    // With Redis the counts live there, and the database is not asked.
    if (GetParam()) {
        EXPECT_EQ(CountRows("SELECT COUNT(*) FROM attempts"), 0);
    }

    SetClockEverywhere(server.clock() + 16 * 60);
    const Reply restored = login(2, "rightpw1", "phone_QX");
    EXPECT_EQ(restored.status, 200);
    EXPECT_EQ(restored.data()["qxUserId"], "owner_QX");
}

TEST_P(SharedDatabase, AServerKilledHardLosesNoAcknowledgedWrite) {
    std::vector<std::string> users;
    for (int i = 0; i < 20; ++i) {
        const std::string id = "kept" + std::to_string(i) + "_QX";
        Reply made = Call(1, id, "POST", "/v1/qx/new-user", {{"qxUserId", id}});
        ASSERT_EQ(made.status, 200);
        secrets[id] = made.issuedSecret;
        ASSERT_EQ(Call(1, id, "POST", "/v1/qx/save-user-info",
                       {{"qxUserId", id}, {"qxNickName", "nick" + std::to_string(i)}})
                      .status,
                  200);
        users.push_back(id);
    }
    const int64_t score = PlayAcross(1, 1, users[0]);
    On(1).KillHard();
    for (size_t i = 0; i < users.size(); ++i) {
        Reply read = Call(2, users[i], "GET", "/v1/qx/user-info?userId=" + users[i]);
        EXPECT_EQ(read.data()["qxNickName"], "nick" + std::to_string(i)) << users[i];
    }
    const json mine = RankInfo(2, users[0])["myRanking"];
    EXPECT_EQ(mine["rank"], 1);
    EXPECT_EQ(mine["qxHighScore"], score);
}

}  // namespace
}  // namespace qxs::testing
