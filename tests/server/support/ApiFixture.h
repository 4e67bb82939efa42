#pragma once

#include <gtest/gtest.h>

#include "ServerProcess.h"

namespace qxs::testing {

// A running server with a fresh database, and the few calls every API test makes.
class ApiTest : public ::testing::Test {
  protected:
    void SetUp() override { server.Start(); }

    Reply Get(const std::string& path) {
        auto client = server.Client();
        return testing::Get(client, path);
    }
    Reply Post(const std::string& path, const json& body) {
        auto client = server.Client();
        return testing::Post(client, path, body);
    }
    Reply PostQuery(const std::string& path) {
        auto client = server.Client();
        return testing::Post(client, path, std::string());
    }
    // Posts a new user with a nickname and answers the stored record.
    json NewUser(const std::string& id, const std::string& nickname = "") {
        Reply reply = Post("/v1/qx/new-user", {{"qxUserId", id}, {"qxNickName", nickname}});
        EXPECT_EQ(reply.status, 200) << reply.envelope.dump();
        return reply.data();
    }
    void AdvanceDays(int days) { server.SetClock(server.clock() + days * 86400); }

    TempFolder folder;
    ServerProcess server{folder.path()};
};

}  // namespace qxs::testing
