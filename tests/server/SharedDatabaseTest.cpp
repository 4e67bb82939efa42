// Three servers on one PostgreSQL database with the clients spread over them: the same
// answers as one server, every once-only grant given once while the servers race for it,
// and a server killed hard losing nothing it acknowledged.
#include <latch>
#include <thread>

#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class SharedDatabase : public ApiTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UsesPostgres()) << "runs on the PostgreSQL test cluster (QX_TEST_POSTGRES)";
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

    TempFolder secondFolder, thirdFolder;
    ServerProcess others[kServers - 1] = {
        ServerProcess(secondFolder.path(), QX_CONTENT_DIR, server.database()),
        ServerProcess(thirdFolder.path(), QX_CONTENT_DIR, server.database())};
};

TEST_F(SharedDatabase, OnceOnlyGrantsAreGivenOnceWhileServersRace) {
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

TEST_F(SharedDatabase, RankingAndTheWeeklyCloseAreTheSameOnEveryServer) {
    const std::vector<std::string> players = {"one_QX", "two_QX", "three_QX", "four_QX"};
    for (size_t i = 0; i < players.size(); ++i) {
        Reply made = Call(i % kServers, players[i], "POST", "/v1/qx/new-user",
                          {{"qxUserId", players[i]}, {"qxNickName", players[i]}});
        ASSERT_EQ(made.status, 200);
        secrets[players[i]] = made.issuedSecret;
        PlayAcross(i % kServers, (i + 1) % kServers, players[i]);
    }
    const json expected = Call(0, "one_QX", "GET", "/v1/qx/rank-info?userId=one_QX").data();
    ASSERT_EQ(expected["topScore"].size(), players.size());
    for (size_t i = 1; i < kServers; ++i)
        EXPECT_EQ(Call(i, "one_QX", "GET", "/v1/qx/rank-info?userId=one_QX").data(), expected);

    // Monday: every server meets the ended week at once; it is paid once.
    SetClockEverywhere(KoreanTime(2024, 3, 11, 0, 5));
    for (const auto& player : players) Race(player, "GET", "/v1/qx/mail?userId=" + player);
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(MailsTitled(i % kServers, players[i], "주간 랭킹"), 2) << players[i];
    EXPECT_EQ(Call(2, "two_QX", "GET", "/v1/qx/rank-info?userId=two_QX").data()["topScore"].size(),
              0u);
}

TEST_F(SharedDatabase, AServerKilledHardLosesNoAcknowledgedWrite) {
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
    On(1).KillHard();
    for (size_t i = 0; i < users.size(); ++i) {
        Reply read = Call(2, users[i], "GET", "/v1/qx/user-info?userId=" + users[i]);
        EXPECT_EQ(read.data()["qxNickName"], "nick" + std::to_string(i)) << users[i];
    }
}

}  // namespace
}  // namespace qxs::testing
