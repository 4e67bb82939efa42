#pragma once

#include <gtest/gtest.h>

#include <map>

#include "ServerProcess.h"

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
