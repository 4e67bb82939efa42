// Attacks on players' accounts: another's user id without its device secret, password
// guessing, password-change floods. Each gets its answer; the server keeps serving.
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include "ApiFixture.h"
#include "RawConnection.h"

namespace qxs::testing {
namespace {

// SendAs is for requests whose secret the test picks; the inherited Get and Post are for requests
// that should pass as the named user.
class AccountAttack : public ApiTest {
  protected:
    // `path` and `body` sent with exactly the given secret (none when empty).
    Reply SendAs(const std::string& secret, const std::string& method, const std::string& path,
                 const std::string& body) {
        // A new client for each call, so no secret is left over from an earlier request.
        auto client = server.Client();
        if (!secret.empty()) client.set_default_headers({{kSecretHeader, secret}});
        // Anything but "GET" goes out as a POST. The qualifier is needed because the inherited
        // members Get and Post hide the free functions of the same names.
        return method == "GET" ? testing::Get(client, path) : testing::Post(client, path, body);
    }
    // A wrong password is also answered with 200, so callers have to look at qxUserId, which is
    // then empty, to tell whether the login worked.
    Reply Login(const std::string& id, const std::string& pw, const std::string& device) {
        return Post("/v1/qx/login-cloud-access",
                    {{"qxCloudId", id}, {"qxCloudPw", pw}, {"qxDeviceId", device}});
    }
    // Creates the user and links the cloud id to it by sending the user id as the device id. The
    // ASSERT ends only this helper, not the test that called it.
    void Link(const std::string& user, const std::string& id, const std::string& pw) {
        NewUser(user);
        Reply linked = Post("/v1/qx/save-cloud-access",
                            {{"qxCloudId", id}, {"qxCloudPw", pw}, {"qxDeviceId", user}});
        ASSERT_EQ(linked.status, 200) << linked.envelope.dump();
    }
    // Reads the kernel's high-water mark of the server process's resident memory, so a short peak
    // still counts after the memory is freed. The number follows the six characters of "VmHWM:";
    // stol skips the blanks before it and stops at the unit. Gives -1 when the line cannot be
    // found.
    long PeakResidentKiB() {
        std::ifstream status("/proc/" + std::to_string(server.pid()) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
    void ExpectServedProbe() { EXPECT_EQ(Get("/v1/qx/current-time").status, 200); }
};

TEST_F(AccountAttack, EveryUserOperationWantsTheDevicesSecret) {
    NewUser("victim_QX", "피해자");
    NewUser("thief_QX");
    const std::string v = "victim_QX";
    // The raw string stops inside the last value, and the appended text closes it: the body ends
    // in "qxDeviceId":"victim_QX"}.
    const std::string cloud = R"({"qxCloudId":"victim01","qxCloudPw":"guess123","qxDeviceId":")" +
                              v + "\"}";
    struct Operation {
        const char* method;
        std::string path;
        std::string body;
    };
    // Each row names the victim, in the query, the body or as the device. In the invite-mission
    // row the thief is the invitee, yet the thief's secret must be refused there too: the
    // inviter's secret is the one that counts.
    const std::vector<Operation> operations = {
        {"GET", "/v1/qx/user-info?userId=" + v, ""},
        {"POST", "/v1/qx/new-user", R"({"qxUserId":"victim_QX"})"},
        {"POST", "/v1/qx/save-user-info", R"({"qxUserId":"victim_QX","qxNickName":"도둑"})"},
        {"POST", "/v1/qx/update-user-info", R"({"qxUserId":"victim_QX","qxFcmToken":"t"})"},
        {"GET", "/v1/qx/my-profile?userId=" + v, ""},
        {"GET", "/v1/qx/rank-info?userId=" + v, ""},
        {"POST", "/v1/qx/save-high-score", R"({"qxUserId":"victim_QX","qxLastScore":5})"},
        {"GET", "/v1/qx/daily-reward?userId=" + v, ""},
        {"GET", "/v1/qx/mail?userId=" + v, ""},
        {"POST", "/v1/qx/mail/receive?mailNo=1&userId=" + v, ""},
        {"POST", "/v1/qx/mail/receive-all?&userId=" + v, ""},
        {"POST", "/v1/qx/mail/delete?mailNo=1&userId=" + v, ""},
        {"GET", "/v1/qx/user-inven?userId=" + v, ""},
        {"POST", "/v1/qx/user-inven/new-item?itemNo=8009&itemType=5&userId=" + v, ""},
        {"POST", "/v1/qx/user-inven/equip?itemNo=8007&itemType=5&userId=" + v, ""},
        {"GET", "/v1/qx/user-coupon?userId=" + v, ""},
        {"POST", "/v1/qx/user-coupon/issue",
         R"({"qxUserId":"victim_QX","qxUseTicketCnt":1,"itemNo":8004})"},
        {"GET", "/v1/qx/mission-time?userId=" + v, ""},
        {"POST", "/v1/qx/mission-time/update",
         R"({"qxUserId":"victim_QX","qxBrowsingTime":"2024-03-06T10:00:00"})"},
        {"POST", "/v1/qx/invite-mission?invateToken=victim_QX&inviteeToken=thief_QX", ""},
        {"GET", "/v1/qx/invite-mission/clear?inviteeToken=" + v, ""},
        {"POST", "/v1/qx/save-cloud-access", cloud},
        {"POST", "/v1/qx/update-cloud-access-pw", cloud},
    };
    // An empty string makes SendAs leave the header out. The last entry is a genuine secret, so it
    // shows that a secret is checked against the user named in the request and not merely for
    // being known.
    const std::vector<std::pair<const char*, std::string>> wrongSecrets = {
        {"no secret", ""},
        {"a made-up secret", std::string(64, 'a')},
        {"a secret of the wrong shape", "0123"},
        {"another player's secret", secrets["thief_QX"]},
    };
    // 23 operations with 4 secrets each make 92 requests. The refusal has to appear both as the
    // HTTP status and as the text "401" in the envelope.
    for (const auto& op : operations) {
        for (const auto& [what, secret] : wrongSecrets) {
            Reply reply = SendAs(secret, op.method, op.path, op.body);
            EXPECT_EQ(reply.status, 401) << op.path << " with " << what;
            EXPECT_EQ(reply.envelope["resultCode"], "401") << op.path << " with " << what;
        }
    }
    // None of the refused writes reached the record.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=victim_QX").data()["qxNickName"], "피해자");
    // The counter-check: the same requests with the right secret get past the 401, so the refusals
    // above were due to the secret. Other errors are allowed. It has to follow the nickname check,
    // because save-user-info now runs with the victim's secret and may change the name.
    for (const auto& op : operations)
        EXPECT_NE(SendAs(secrets[v], op.method, op.path, op.body).status, 401) << op.path;
    // The secret travels only in its header: the same value in the query counts for nothing.
    EXPECT_EQ(SendAs("", "GET", "/v1/qx/user-info?userId=victim_QX&secret=" + secrets[v], "")
                  .status,
              401);
}

TEST_F(AccountAttack, ACloudLoginCannotClaimAnotherUsersIdAsItsDevice) {
    NewUser("victim_QX", "피해자");
    Link("thief_QX", "thief001", "thiefpw1");
    // The client is built by hand so that the thief's secret goes out together with the victim's
    // id.
    auto client = server.Client();  // the thief's own account, the victim's id as the device
    client.set_default_headers({{kSecretHeader, secrets["thief_QX"]}});
    Reply taken = testing::Post(client, "/v1/qx/login-cloud-access",
                                json{{"qxCloudId", "thief001"},
                                     {"qxCloudPw", "thiefpw1"},
                                     {"qxDeviceId", "victim_QX"}});
    // Cloud id and password are both right here; the claimed device alone causes the refusal.
    EXPECT_EQ(taken.status, 401);
    EXPECT_EQ(taken.data()["qxUserId"], "");
    EXPECT_EQ(Get("/v1/qx/user-info?userId=victim_QX").data()["qxNickName"], "피해자");

    // The owner's device logging in with its own secret gets a fresh one; the old one ends.
    Link("owner_QX", "owner001", "ownerpw1");
    // A copy, because the login below replaces the entry in `secrets`.
    const std::string before = secrets["owner_QX"];
    ASSERT_EQ(Login("owner001", "ownerpw1", "owner_QX").status, 200);
    EXPECT_NE(secrets["owner_QX"], before);
    EXPECT_EQ(SendAs(before, "GET", "/v1/qx/user-info?userId=owner_QX", "").status, 401);
    EXPECT_EQ(Get("/v1/qx/user-info?userId=owner_QX").status, 200);
}

TEST_F(AccountAttack, GuessesInAnyCaseCountForOneIdAndTheOwnerWaitsOnlyADelay) {
    Link("victim_QX", "victim01", "rightpw1");
    // Five spellings of one id use up its five guesses. If each spelling had a count of its own,
    // the login after the loop would succeed.
    for (const char* variant : {"VICTIM01", "Victim01", "vIcTiM01", "victim01", "VICTIm01"})
        EXPECT_EQ(Login(variant, "wrongpw1", "thief_QX").status, 200) << variant;
    // The right password from a device that has not guessed at all is refused as well, so the
    // count belongs to the cloud id and not to the device.
    Reply locked = Login("victim01", "rightpw1", "phone-b_QX");
    EXPECT_EQ(locked.status, 429);
    EXPECT_EQ(locked.data()["qxUserId"], "");
    EXPECT_EQ(Login("VICTIM01", "rightpw1", "phone-b_QX").status, 429);
    // Half a minute later the owner is in: a delay, not a quarter-hour lock-out.
    server.SetClock(server.clock() + 31);
    // The server's clock was moved 31 seconds, so nothing really waits. The new device gets the
    // record of the linked user, not one of its own.
    Reply owner = Login("victim01", "rightpw1", "phone-b_QX");
    EXPECT_EQ(owner.status, 200);
    EXPECT_EQ(owner.data()["qxUserId"], "victim_QX");
}

TEST_F(AccountAttack, ParallelGuessesAreEvaluatedNoMoreThanTheLimit) {
    Link("victim_QX", "victim01", "rightpw1");
    // The futures are kept until all are started. A discarded future from std::async waits for its
    // task in its destructor, which would run the guesses one after another.
    std::vector<std::future<int>> guesses;
    for (int i = 0; i < 100; ++i)
        guesses.push_back(std::async(std::launch::async, [this, i] {
            // Each thread has its own client, and so a connection of its own. The passwords run
            // from guess100 to guess199, so none is the right one.
            auto client = server.Client();
            return testing::Post(client, "/v1/qx/login-cloud-access",
                                 json{{"qxCloudId", "victim01"},
                                      {"qxCloudPw", "guess" + std::to_string(100 + i)},
                                      {"qxDeviceId", "thief" + std::to_string(i)}})
                .status;
        }));
    // Each is evaluated (200, the empty record), refused by the count (429) or by the full
    // password lane (503); only the limit's worth may be evaluated.
    int evaluated = 0;
    for (auto& guess : guesses) {
        const int status = guess.get();
        evaluated += status == 200;
        EXPECT_TRUE(status == 200 || status == 429 || status == 503) << status;
    }
    // Without this lower bound, a server that refused all hundred would pass the check below.
    EXPECT_GE(evaluated, 1);
    EXPECT_LE(evaluated, 5);
    // The count outlasts the burst: even the right password is now held back.
    EXPECT_EQ(Login("victim01", "rightpw1", "phone-b_QX").status, 429);
}

TEST_F(AccountAttack, ARestartKeepsTheLoginCounts) {
    Link("victim_QX", "victim01", "rightpw1");
    // Five wrong passwords fill the count before the stop. A count held only in the process's
    // memory would be gone after the start, and the sixth guess would get 200.
    for (int i = 0; i < 5; ++i) Login("victim01", "wrongpw" + std::to_string(i), "thief_QX");
    server.Stop();
    server.Start();
    EXPECT_EQ(Login("victim01", "wrongpw9", "thief_QX").status, 429);
}

// 20 failed logins per address: each guess below names another account and claims another
// forwarded-for address. Only a configured proxy is believed.
int GuessesUntilTheAddressIsLimited(httplib::Client& client) {
    // The index of the refused guess is also the number let through: 20 means guesses 0 to 19
    // passed and guess 20 was stopped. Thirty rounds go well past the limit, and a result of 30
    // means it was never met.
    for (int i = 0; i < 30; ++i) {
        client.set_default_headers({{"X-Forwarded-For", "10.0.0." + std::to_string(i)}});
        // A new id each round keeps the limit of five per id out of play, leaving the one per
        // address.
        auto result = client.Post("/v1/qx/login-cloud-access",
                                  json{{"qxCloudId", "nobody" + std::to_string(100 + i)},
                                       {"qxCloudPw", "wrongpw1"},
                                       {"qxDeviceId", "thief_QX"}}
                                      .dump(),
                                  "application/json");
        // A request without any answer ends the count as well.
        if (!result || result->status == 429) return i;
    }
    return 30;
}

TEST_F(AccountAttack, ForwardedAddressesCountOnlyFromATrustedProxy) {
    auto client = server.Client();
    EXPECT_EQ(GuessesUntilTheAddressIsLimited(client), 20);

    // The option is given on the command line, so the server has to be stopped and started again
    // for it to take effect.
    server.Stop();
    server.extraOptions = {"--trusted-proxy", "127.0.0.1"};
    server.Start();
    auto proxied = server.Client();
    EXPECT_EQ(GuessesUntilTheAddressIsLimited(proxied), 30);  // thirty clients
}

// Writes the request as raw bytes for a RawConnection. Content-Length is taken from the finished
// body, and the close header lets the reader take the end of the connection as the end of the
// answer.
std::string PasswordChange(const std::string& user, const std::string& secret,
                           const std::string& cloudId) {
    const std::string body = json{{"qxCloudId", cloudId},
                                  {"qxCloudPw", "newpass99"},
                                  {"qxDeviceId", user}}
                                 .dump();
    return "POST /v1/qx/update-cloud-access-pw HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
           "Content-Type: application/json\r\n" +
           std::string(kSecretHeader) + ": " + secret +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(AccountAttack, AFloodOfPasswordChangesStaysSmallAndLeavesOthersServed) {
    constexpr int kAccounts = 8;
    for (int a = 0; a < kAccounts; ++a)
        Link("owner" + std::to_string(a) + "_QX", "owner00" + std::to_string(a), "firstpw1");
    // 128 changes at once, each from an address of its own, so only the hash slots and the
    // per-account counts stand between them and 128 hashes of 64 MiB.
    std::vector<RawConnection> flood;
    for (int i = 0; i < 128; ++i) {
        // 128 requests over 8 accounts give 16 to each; request 9, for example, is for owner1_QX.
        const std::string user = "owner" + std::to_string(i % kAccounts) + "_QX";
        flood.emplace_back(server.port(), "127.0.2." + std::to_string(i + 1));
        // Only sent here; the answers are read after the probe, so that the requests are under way
        // together.
        ASSERT_TRUE(flood.back().Send(
            PasswordChange(user, secrets[user], "owner00" + std::to_string(i % kAccounts))));
    }
    // The probe is answered while hashes are still running: it did not queue behind them.
    ExpectServedProbe();
    // Notes which answers had arrived by the time the probe was served. This must come before the
    // reading loop, which waits for the rest.
    std::vector<bool> answeredBeforeProbe;
    for (const auto& connection : flood) answeredBeforeProbe.push_back(connection.HasAnswer());
    int changed = 0;
    bool aChangeOutlastedTheProbe = false;
    for (size_t i = 0; i < flood.size(); ++i) {
        const int status = StatusOf(flood[i].ReadAll(10000));
        changed += status == 200;
        // A change that had no answer at the probe but ends in 200 was still being worked on when
        // the probe was served.
        aChangeOutlastedTheProbe |= status == 200 && !answeredBeforeProbe[i];
        EXPECT_TRUE(status == 200 || status == 429 || status == 503) << status;
    }
    EXPECT_GE(changed, 1);
    // Without this, the probe could have passed merely because every hash had already finished.
    EXPECT_TRUE(aChangeOutlastedTheProbe);
    EXPECT_LE(changed, kAccounts * 4);  // each account had one change left of five per hour
    // The bound is 1 GiB. All 128 hashes at once would need 128 * 64 MiB = 8 GiB.
    EXPECT_LT(PeakResidentKiB(), 1024 * 1024);
    ExpectServedProbe();
}

}  // namespace
}  // namespace qxs::testing
