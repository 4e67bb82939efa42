#pragma once

#include <gtest/gtest.h>

#include <map>

#include "RulesPlay.h"
#include "ServerProcess.h"
#include "puzzle/rules/GameLog.h"

namespace qxs::testing {

// A running server with a fresh database, and the few calls every API test makes. Each call
// acts as the device of the user it names (the `userId`, `invateToken` or `inviteeToken` of
// the query, else the `qxUserId` or `qxDeviceId` of the body): it sends the secret the server
// issued to that device, and keeps any secret the server issues in the answer.
class ApiTest : public ::testing::Test {
  protected:
    void SetUp() override { server.Start(); }

    Reply Get(const std::string& path) {
        const std::string device = NamedDevice(path, json());
        auto client = ClientFor(device);
        return Keep(device, testing::Get(client, path));
    }
    Reply Post(const std::string& path, const json& body) {
        const std::string device = NamedDevice(path, body);
        auto client = ClientFor(device);
        return Keep(device, testing::Post(client, path, body));
    }
    Reply PostText(const std::string& path, const std::string& body) {
        json parsed = json::parse(body, nullptr, false);
        const std::string device = NamedDevice(path, parsed.is_object() ? parsed : json());
        auto client = ClientFor(device);
        return Keep(device, testing::Post(client, path, body));
    }
    Reply PostQuery(const std::string& path) { return PostText(path, std::string()); }
    // Posts a new user with a nickname and answers the stored record.
    json NewUser(const std::string& id, const std::string& nickname = "") {
        Reply reply = Post("/v1/qx/new-user", {{"qxUserId", id}, {"qxNickName", nickname}});
        EXPECT_EQ(reply.status, 200) << reply.envelope.dump();
        return reply.data();
    }
    void AdvanceDays(int days) { server.SetClock(server.clock() + days * 86400); }

    // A verified game: the server's seed, the greedy bot's play of it on the rules, the log.
    struct StartedGame {
        int64_t gameNo = 0;
        qx::GameLog log;
    };
    StartedGame StartAndPlay(const std::string& user, const qx::LevelDef& level) {
        Reply start = Post("/v1/qx/game/start", {{"qxUserId", user}, {"level", level.puzzleNo}});
        EXPECT_EQ(start.status, 200) << start.envelope.dump();
        const uint64_t seed = std::stoull(start.data()["seed"].get<std::string>());
        return {start.data()["gameNo"].get<int64_t>(), qx::sim::PlayRulesGame(level, seed, 3000)};
    }
    Reply EndGame(const std::string& user, int64_t gameNo, const qx::GameLog& log) {
        return Post("/v1/qx/game/end",
                    {{"qxUserId", user}, {"gameNo", gameNo}, {"log", qx::GameLogToJson(log)}});
    }
    // Plays a whole ranking game and answers its verified score.
    int64_t PlayRankingGame(const std::string& user) {
        const StartedGame game = StartAndPlay(user, qx::LevelDef::Ranking());
        Reply end = EndGame(user, game.gameNo, game.log);
        EXPECT_EQ(end.status, 200) << end.envelope.dump();
        return end.data()["score"].get<int64_t>();
    }

    // A client that sends the device's secret (none for a device without one).
    httplib::Client ClientFor(const std::string& device) {
        auto client = server.Client();
        if (auto found = secrets.find(device); found != secrets.end())
            client.set_default_headers({{kSecretHeader, found->second}});
        return client;
    }

    static std::string NamedDevice(const std::string& path, const json& body);
    Reply Keep(const std::string& device, Reply reply) {
        if (!reply.issuedSecret.empty()) secrets[device] = reply.issuedSecret;
        return reply;
    }

    TempFolder folder;
    ServerProcess server{folder.path()};
    std::map<std::string, std::string> secrets;  // by device id
};

}  // namespace qxs::testing
