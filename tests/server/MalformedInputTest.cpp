// Every kind of malformed input gets an envelope and a 4xx status, and the server goes on
// serving.
#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class MalformedInput : public ApiTest {
  protected:
    // The base SetUp has to run first, because NewUser already sends a request to the server.
    void SetUp() override {
        ApiTest::SetUp();
        NewUser("victim_QX", "피해자");
    }
    // The status is checked twice, as the HTTP status and as text in the envelope's resultCode,
    // because the two must agree. The label tells which input failed.
    void ExpectRefused(const Reply& reply, int status, const std::string& what) {
        EXPECT_EQ(reply.status, status) << what << ": " << reply.envelope.dump();
        EXPECT_EQ(reply.envelope["resultCode"], std::to_string(status)) << what;
        EXPECT_TRUE(reply.envelope.contains("resultMsg")) << what;
    }
};

TEST_F(MalformedInput, BodiesThatAreNotTheExpectedJson) {
    // The bodies are raw text because some of them are not valid JSON at all. The others parse but
    // have the wrong shape: a list or a string where an object belongs, a missing member, a number
    // where text is expected, or a negative score.
    const std::vector<std::pair<std::string, std::string>> posts = {
        {"/v1/qx/save-user-info", "{\"qxUserId\":"},
        {"/v1/qx/save-user-info", "[1,2,3]"},
        {"/v1/qx/save-user-info", ""},
        {"/v1/qx/save-user-info", "\"text\""},
        {"/v1/qx/save-user-info", "{\"qxUserId\":42}"},
        {"/v1/qx/new-user", "{\"qxNickName\":\"no id\"}"},
        {"/v1/qx/save-high-score", "{\"qxUserId\":\"victim_QX\",\"qxLastScore\":-5}"},
        {"/v1/qx/save-high-score", "{\"qxUserId\":\"victim_QX\",\"qxLastScore\":\"lots\"}"},
        {"/v1/qx/save-high-score", "{\"qxUserId\":\"victim_QX\"}"},
        {"/v1/qx/user-coupon/issue", "{\"qxUserId\":\"victim_QX\",\"itemNo\":\"8004\"}"},
        {"/v1/qx/login-cloud-access", "{\"qxCloudId\":\"abcdefg\",\"qxCloudPw\":12345678}"},
        {"/v1/qx/update-user-info", "{\"qxUserId\":\"victim_QX\",\"qxFcmToken\":null}"},
        {"/v1/qx/mission-time/update", "{\"qxUserId\":\"victim_QX\"}"},
    };
    for (const auto& [path, body] : posts)
        ExpectRefused(PostText(path, body), 400, path + " " + body);
}

// A bad member doesn't sink the whole upload here: the status stays 200, the good members are
// stored and the refused key is named.
TEST_F(MalformedInput, AnUploadWithBadMembersStoresTheRestAndNamesThem) {
    const std::vector<std::pair<std::string, json>> bad = {
        {"qxHeartCnt", "many"},
        {"qxTicketCnt", 1e30},
        {"qxNickName", json::array({"a"})},
        {"qxNickName", "line\nfeed"},
        {"qxNickName", "\u202Eevil"},
    };
    int coins = 100;
    for (const auto& [key, value] : bad) {
        // Each upload pairs the bad member with a good one. Normally that is a new coin count, but
        // when the coins are the bad member the good one is qxKeyCnt, since one object can't hold
        // the same key twice. The four other rows raise coins from 100 to 104.
        const int fine = key == "qxTicketCnt" ? 3 : ++coins;
        const std::string other = key == "qxTicketCnt" ? "qxKeyCnt" : "qxTicketCnt";
        Reply reply = Post("/v1/qx/save-user-info",
                           {{"qxUserId", "victim_QX"}, {key, value}, {other, fine}});
        ASSERT_EQ(reply.status, 200) << key;
        // An exact comparison, so naming the good member as refused would fail too.
        EXPECT_EQ(reply.envelope["refused"], json::array({key})) << key;
        EXPECT_EQ(reply.data()[other], fine) << key;
    }
    json record = Get("/v1/qx/user-info?userId=victim_QX").data();
    EXPECT_EQ(record["qxNickName"], "피해자");
    EXPECT_EQ(record["qxHeartCnt"], 5);
    // Holds the last good count, which shows that the huge number in the second row never reached
    // the record.
    EXPECT_EQ(record["qxTicketCnt"], coins);
}

TEST_F(MalformedInput, NewIdsThatReadAsPseudonymsAreRefused) {
    ExpectRefused(Post("/v1/qx/new-user", {{"qxUserId", "p_0123456789abcdef01234567"}}), 400,
                  "pseudonym id");
    // The prefix alone is enough for a refusal, even when the rest doesn't have the length of the
    // first id.
    ExpectRefused(Post("/v1/qx/new-user", {{"qxUserId", "p_x"}}), 400, "pseudonym prefix");
}

TEST_F(MalformedInput, QueriesWithMissingOrOddValues) {
    // Covers a missing, an empty, a repeated and an overlong value, then text and a number too
    // large for 64 bits where a small number belongs. A path in place of an upload number is
    // refused as not being a number.
    const std::vector<std::string> gets = {
        "/v1/qx/user-info",
        "/v1/qx/user-info?userId=",
        "/v1/qx/user-info?userId=victim_QX&userId=other_QX",
        "/v1/qx/user-inven?userId=" + std::string(200, 'a'),
        "/v1/qx/daily-reward-info?daily=seven",
        "/v1/qx/daily-reward-info?daily=99999999999999999999",
        "/v1/qx/place-info?SchedularNo=-1",
        "/v1/qx/adv-info",
        "/v1/qx/download-item-file?uploadNo=../../etc/passwd",
    };
    for (const auto& path : gets) ExpectRefused(Get(path), 400, path);
    ExpectRefused(PostQuery("/v1/qx/mail/receive?mailNo=abc&userId=victim_QX"), 400, "mailNo");
    ExpectRefused(PostQuery("/v1/qx/user-inven/equip?itemNo=1&userId=victim_QX"), 400, "itemType");
    // This id is well formed, so the refusal is 404 for an unknown user and not 400.
    ExpectRefused(Get("/v1/qx/user-inven?userId=ghost_QX"), 404, "unknown user");
}

TEST_F(MalformedInput, SqlMetacharactersAreRefusedOrStoredVerbatim) {
    // The ids are percent-encoded to pass through the URL; the first decodes to x' OR '1'='1.
    for (const std::string id :
         {"x%27%20OR%20%271%27%3D%271", "a%3B%20DROP%20TABLE%20users%3B--", "%22%29%3B--"})
        ExpectRefused(Get("/v1/qx/user-info?userId=" + id), 400, id);
    ExpectRefused(Post("/v1/qx/new-user", {{"qxUserId", "robert'); DROP TABLE users;--"}}), 400,
                  "new user");

    // A nickname is free text: it is stored and answered exactly as sent.
    const std::string nickname = "'); DROP--\"\\";
    // The name ends in a quote and a backslash, which also need escaping in JSON, so the round
    // trip tests that step along with the storage.
    ASSERT_EQ(
        Post("/v1/qx/save-user-info", {{"qxUserId", "victim_QX"}, {"qxNickName", nickname}}).status,
        200);
    EXPECT_EQ(Get("/v1/qx/user-info?userId=victim_QX").data()["qxNickName"], nickname);
    EXPECT_EQ(Get("/v1/qx/find-cloud-access-login-id?cloudLoginId=a%27%20OR%201%3D1").status, 400);
}

TEST_F(MalformedInput, HugeBodiesUnknownPathsAndWrongMethods) {
    auto client = server.Client();
    // 1 << 20 is 1,048,576 bytes of spaces. The answer has to be 413 for the size, not 400 for a
    // body that isn't JSON.
    ExpectRefused(testing::Post(client, "/v1/qx/save-user-info", std::string(1 << 20, ' ')), 413,
                  "huge body");
    ExpectRefused(Get("/v1/qx/no-such-thing"), 404, "unknown path");
    ExpectRefused(Get("/../../etc/passwd"), 404, "path outside");
    // A known path with the wrong method is answered like an unknown path, with 404.
    ExpectRefused(PostQuery("/v1/qx/user-info?userId=victim_QX"), 404, "POST on a GET path");
    ExpectRefused(Get("/v1/qx/save-user-info"), 404, "GET on a POST path");
    auto odd = client.Delete("/v1/qx/mail/delete");
    // Stops the test if no answer came back, since the next lines read the status from it. Any 4xx
    // status will do for this method.
    ASSERT_TRUE(odd);
    EXPECT_GE(odd->status, 400);
    EXPECT_LT(odd->status, 500);

    // After all that the server still answers, and nothing was stored by the refusals.
    json record = Get("/v1/qx/user-info?userId=victim_QX").data();
    EXPECT_EQ(record["qxUserId"], "victim_QX");
    EXPECT_EQ(record["qxNickName"], "피해자");
}

}  // namespace
}  // namespace qxs::testing
