// What a load balancer relies on: the health answer, and a stop that answers every request
// the server already took before it ends; and the Redis a server will not start with.
#include <sys/wait.h>

#include <chrono>

#include "ApiFixture.h"
#include "RawConnection.h"

namespace qxs::testing {
namespace {

class Operations : public ApiTest {};

TEST_F(Operations, HealthAnswersWhileTheDatabaseDoes) {
    Reply health = Get("/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.data(), "ok");
}

TEST_F(Operations, AStoppingServerAnswersTheRequestItIsReadingAndThenEnds) {
    NewUser("inflight_QX");
    const std::string body = R"({"qxUserId":"inflight_QX","qxNickName":"kept"})";
    const std::string head = "POST /v1/qx/save-user-info HTTP/1.1\r\nHost: t\r\n"
                             "Content-Type: application/json\r\n" +
                             std::string(kSecretHeader) + ": " + secrets["inflight_QX"] +
                             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    RawConnection inFlight(server.port());
    RawConnection idle(server.port());
    ASSERT_TRUE(inFlight.Send(head + body.substr(0, 10)));
    ASSERT_TRUE(idle.Send(""));
    // A request answered after both connected means the server has taken both from the
    // port's queue: a stop closes the port, and the system resets what is still queued.
    ASSERT_EQ(Get("/v1/qx/current-time").status, 200);

    server.AskToStop();
    // Once the port refuses new clients the server is stopping; the half-sent request is
    // still taken to its end.
    // Bounded by time, not by a count of tries: a fast build tries faster than
    // the server takes its signal.
    bool refused = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!refused && std::chrono::steady_clock::now() < deadline)
        refused = !RawConnection(server.port()).connected();
    ASSERT_TRUE(refused) << "the port stayed open";
    ASSERT_TRUE(inFlight.Send(body.substr(10)));
    const std::string answer = inFlight.ReadAll(5000);
    EXPECT_EQ(StatusOf(answer), 200) << answer;
    EXPECT_NE(answer.find("\"qxNickName\":\"kept\""), std::string::npos) << answer;
    EXPECT_EQ(idle.ReadAll(5000), "");  // let go without an answer

    const int status = server.WaitForExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    server.Start();
    EXPECT_EQ(Get("/v1/qx/user-info?userId=inflight_QX").data()["qxNickName"], "kept");
}

TEST_F(Operations, RefusesToStartWithARedisItCannotUse) {
    // Refused before the file would be made.
    const std::string file = "never-made.db";
    struct Case {
        std::string database, redis, message;
    };
    const Case cases[] = {
        {file, "/no/such/redis.sock", "--redis needs a PostgreSQL --db"},
        {server.database(), "localhost", "--redis wants HOST:PORT"},
        {server.database(), "localhost:99999", "--redis wants a port from 1 to 65535"},
    };
    for (const auto& c : cases) {
        std::string output;
        const int code = RunProgram({QX_SERVER_BIN, "--port", "0", "--db", c.database, "--content",
                                     QX_CONTENT_DIR, "--redis", c.redis},
                                    &output);
        EXPECT_EQ(code, 2) << c.redis << ": " << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.redis << ": " << output;
    }
}

}  // namespace
}  // namespace qxs::testing
