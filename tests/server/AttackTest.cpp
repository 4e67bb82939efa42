// Attacks on the server's front: each gets its answer, and the server still answers a
// normal request while the attackers' connections stay open.
#include <sys/resource.h>

#include <filesystem>
#include <vector>

#include "ApiFixture.h"
#include "RawConnection.h"

namespace qxs::testing {
namespace {

// Each header passed in must bring its own line end; the last "\r\n" is the blank line that closes
// the head.
std::string Head(const std::string& requestLine, const std::string& headers) {
    return requestLine + "\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// No secret is sent. That the table below expects codes such as 411 and 413, not 401, shows that
// framing is judged before the user is.
std::string PostHead(const std::string& headers) {
    return Head("POST /v1/qx/save-user-info HTTP/1.1", headers);
}

// With 3000 headers this comes to 52,890 bytes.
std::string ManyHeaders(int count) {
    std::string headers;
    for (int i = 0; i < count; ++i) headers += "X-Filler-" + std::to_string(i) + ": 1\r\n";
    return headers;
}

class Attack : public ApiTest {
  protected:
    // A normal request on a fresh connection is answered. A server whose workers the attack
    // holds would leave it unanswered until the client gives up.
    void ExpectServedProbe() { EXPECT_EQ(Get("/v1/qx/current-time").status, 200); }
};

// `bytes` go out exactly as written, and `status` is expected both as the HTTP status and as the
// envelope's resultCode.
struct FramingAttack {
    const char* name;
    std::string bytes;
    int status;
};

TEST_F(Attack, RequestFramingIsRefusedBeforeAnyHandler) {
    // Only the length matters, as it has to match the declared 1000. The bytes are not valid gzip
    // data, so the 415 must come from the header alone.
    const std::string gzipBody(1000, '\x1f');
    // Several rows never send the body they declare, such as 1 GiB announced and one byte sent, so
    // the answer must come without waiting for the rest. 65537 is one byte over the 64 KiB cap.
    // Chunked alone gives 411, but together with a Content-Length the contradiction counts first
    // and gives 400.
    const std::vector<FramingAttack> attacks = {
        {"chunked body", PostHead("Transfer-Encoding: chunked\r\n") + "10000\r\n" +
                             std::string(4096, 'a'),
         411},
        {"gzip body", PostHead("Content-Encoding: gzip\r\nContent-Length: 1000\r\n") + gzipBody,
         415},
        {"deflate body", PostHead("Content-Encoding: deflate\r\nContent-Length: 4\r\n") + "abcd",
         415},
        {"brotli body", PostHead("Content-Encoding: br\r\nContent-Length: 4\r\n") + "abcd", 415},
        {"declared oversize body", PostHead("Content-Length: 1073741824\r\n") + "{", 413},
        {"body over 64 KiB", PostHead("Content-Length: 65537\r\n"), 413},
        {"header flood", PostHead(ManyHeaders(3000)), 431},
        {"one huge header", PostHead("X-Big: " + std::string(20000, 'b') + "\r\n"), 431},
        {"head that never ends", std::string(40000, 'h'), 431},
        {"two Content-Length",
         PostHead("Content-Length: 2\r\nContent-Length: 40\r\n") + "{}", 400},
        {"Content-Length and Transfer-Encoding",
         PostHead("Content-Length: 2\r\nTransfer-Encoding: chunked\r\n") + "{}", 400},
        {"signed Content-Length", PostHead("Content-Length: -1\r\n"), 400},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        RawConnection connection(server.port());
        ASSERT_TRUE(connection.connected());
        // The result is not asserted, because the server may refuse and close before it has taken
        // all the bytes.
        connection.Send(attack.bytes);
        const std::string answer = connection.ReadAll(5000);
        EXPECT_EQ(StatusOf(answer), attack.status) << answer.substr(0, 200);
        EXPECT_NE(answer.find("\"resultCode\":\"" + std::to_string(attack.status) + "\""),
                  std::string::npos);
        // The refused connection is still in scope here, so the probe runs while the client side
        // holds it open.
        ExpectServedProbe();
    }
}

TEST_F(Attack, HonestBodiesAtTheCapStillPass) {
    NewUser("capped_QX");
    // A nickname member padded with spaces up to exactly 64 KiB of body.
    const std::string prefix = R"({"qxUserId":"capped_QX","qxPadding":")";
    // The 2 stands for the closing quote and brace. The prefix has 37 characters, so 65497 spaces
    // are added: 37 + 65497 + 2 = 65536. One byte more is the 413 case above.
    const std::string body = prefix + std::string(65536 - prefix.size() - 2, ' ') + "\"}";
    ASSERT_EQ(body.size(), 65536u);
    RawConnection connection(server.port());
    connection.Send(PostHead(std::string(kSecretHeader) + ": " + secrets["capped_QX"] +
                             "\r\nConnection: close\r\nContent-Type: application/json\r\n"
                             "Content-Length: 65536\r\n") +
                    body);
    EXPECT_EQ(StatusOf(connection.ReadAll(5000)), 200);
}

TEST_F(Attack, ARequestArrivingAByteAtATimeIsAnsweredOnceWhole) {
    NewUser("slow_QX");
    const std::string body = R"({"qxUserId":"slow_QX","qxKeyCnt":9})";
    const std::string request =
        PostHead(std::string(kSecretHeader) + ": " + secrets["slow_QX"] +
                 "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                 std::to_string(body.size()) + "\r\n") +
        body;
    RawConnection connection(server.port());
    // Sends all but the last byte, each in a write of its own. An early answer at any point, even
    // once the head is complete, fails the test.
    for (char byte : request.substr(0, request.size() - 1)) {
        ASSERT_TRUE(connection.Send(std::string(1, byte)));
        ASSERT_EQ(connection.ReadAll(0), "");  // nothing is answered before the last byte
    }
    connection.Send(request.substr(request.size() - 1));
    EXPECT_EQ(StatusOf(connection.ReadAll(5000)), 200);
    // The stored 9 shows that the body was put together correctly and not merely accepted.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=slow_QX").data()["qxKeyCnt"], 9);
}

TEST_F(Attack, AClientThatAsksToContinueIsToldToSendItsBody) {
    NewUser("curl_QX");
    const std::string body = R"({"qxUserId":"curl_QX","qxKeyCnt":7})";
    RawConnection connection(server.port());
    // Only the head is sent; the body is held back until the server has given its interim answer.
    connection.Send(PostHead(std::string(kSecretHeader) + ": " + secrets["curl_QX"] +
                             "\r\nExpect: 100-continue\r\nConnection: close\r\n"
                             "Content-Type: application/json\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n"));
    // rfind with position 0 can match only at the start, so the result is 0 exactly when the
    // answer begins with this text.
    EXPECT_EQ(connection.ReadAll(1000).rfind("HTTP/1.1 100 Continue\r\n\r\n", 0), 0u);
    connection.Send(body);
    const std::string answer = connection.ReadAll(5000);
    EXPECT_NE(answer.find("HTTP/1.1 200"), std::string::npos) << answer.substr(0, 200);
}

// Raises the soft limit on open files to the hard one, because the thousands of sockets below are
// held by this process. The change applies to the whole test process and stays in force for later
// tests.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// 40 client addresses with 50 connections each, every one a request head left unfinished.
std::vector<RawConnection> OpenSlowConnections(int port, int addresses, int each) {
    // Connections that fail to open or to send are left out, so callers compare the size with the
    // number they asked for. The bytes sent lack the closing blank line, which keeps each head
    // unfinished.
    std::vector<RawConnection> open;
    for (int a = 0; a < addresses; ++a) {
        const std::string from = "127.0.1." + std::to_string(a + 1);
        for (int i = 0; i < each; ++i) {
            RawConnection c(port, from);
            if (c.connected() && c.Send("GET /v1/qx/current-time HTTP/1.1\r\nHost: x\r\n"))
                open.push_back(std::move(c));
        }
    }
    return open;
}

TEST_F(Attack, TwoThousandSlowConnectionsHoldNoWorker) {
    RaiseDescriptorLimit();
    std::vector<RawConnection> slow = OpenSlowConnections(server.port(), 40, 50);
    ASSERT_EQ(slow.size(), 2000u);
    for (int round = 0; round < 3; ++round) {
        // One more byte of an unfinished header line in each round: the clients stay active, yet
        // their requests never become complete.
        for (auto& c : slow) ASSERT_TRUE(c.Send("X"));
        ExpectServedProbe();
    }
    // Nothing of theirs was answered: they are still waiting for their heads to end.
    EXPECT_EQ(slow.front().ReadAll(0), "");
}

TEST_F(Attack, ConnectionsPerAddressAreCapped) {
    RaiseDescriptorLimit();
    std::vector<RawConnection> held = OpenSlowConnections(server.port(), 1, 256);
    ASSERT_EQ(held.size(), 256u);
    // This connection sends nothing, so the 503 is given for connecting and not for a request.
    RawConnection oneTooMany(server.port(), "127.0.1.1");
    EXPECT_EQ(StatusOf(oneTooMany.ReadAll(5000)), 503);
    // Other addresses are served meanwhile.
    ExpectServedProbe();
}

TEST_F(Attack, ASecondServerOnATakenPortRefusesToStart) {
    std::string output;
    // The second server gets a database file of its own, leaving the port as the only thing the
    // two contend for.
    const int code = RunProgram({QX_SERVER_BIN, "--port", std::to_string(server.port()), "--db",
                                 (folder.path() / "second.db").string(), "--content",
                                 QX_CONTENT_DIR},
                                &output);
    EXPECT_NE(code, 0);
    EXPECT_NE(output.find("already in use"), std::string::npos) << output;
    EXPECT_EQ(output.find("listening"), std::string::npos) << output;
    ExpectServedProbe();
}

TEST_F(Attack, TheDatabaseAndItsLogAreReadableByTheirOwnerOnly) {
    if (UsesPostgres()) GTEST_SKIP() << "the database's files belong to PostgreSQL";
    NewUser("private_QX");  // a write, so the log exists
    // The two side files belong to SQLite's write-ahead logging and exist while the server has the
    // database open, so they are looked at with the server running.
    for (const char* name : {"server.db", "server.db-wal", "server.db-shm"}) {
        const auto path = folder.path() / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        // Masked to the owner, group and other bits, which must be exactly 0600.
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
}

}  // namespace
}  // namespace qxs::testing
