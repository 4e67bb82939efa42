// Cloud accounts: link on one device, restore on another, wrong passwords, rate limits.
#include "ApiFixture.h"

namespace qxs::testing {
namespace {

class CloudAccount : public ApiTest {
  protected:
    // Linking, logging in and changing the password take the same three fields, so one helper
    // serves all of them. It returns only the data; a caller that cares about the status passes a
    // pointer for it.
    json Access(const char* path, const std::string& id, const std::string& pw,
                const std::string& device, int* status = nullptr) {
        Reply reply = Post(path, {{"qxCloudId", id}, {"qxCloudPw", pw}, {"qxDeviceId", device}});
        if (status) *status = reply.status;
        return reply.data();
    }
};

TEST_F(CloudAccount, LinkThenLoginFromAnotherDevice) {
    NewUser("phone-a_QX", "이사가요");
    // The 1234 tickets are the mark by which the restored record is recognised further down.
    Post("/v1/qx/save-user-info", {{"qxUserId", "phone-a_QX"}, {"qxTicketCnt", 1234}});
    // The answer is the text "false", not a JSON boolean.
    EXPECT_EQ(Get("/v1/qx/find-cloud-access-login-id?cloudLoginId=mover01").data(), "false");

    int status = 0;
    json linked = Access("/v1/qx/save-cloud-access", "mover01", "secret99", "phone-a_QX", &status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(linked["qxCloudId"], "mover01");
    EXPECT_EQ(Get("/v1/qx/find-cloud-access-login-id?cloudLoginId=mover01").data(), "true");

    // Another player cannot take the id.
    NewUser("phone-x_QX");
    Access("/v1/qx/save-cloud-access", "mover01", "another1", "phone-x_QX", &status);
    EXPECT_EQ(status, 409);

    // phone-b_QX was never registered as a user; the login alone makes it a device of the account.
    json restored =
        Access("/v1/qx/login-cloud-access", "mover01", "secret99", "phone-b_QX", &status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(restored["qxUserId"], "phone-a_QX");
    EXPECT_EQ(restored["qxTicketCnt"], 1234);
    EXPECT_EQ(restored["qxModified"], 1);
    // The new device's own id now answers with the account's record.
    EXPECT_EQ(Get("/v1/qx/user-info?userId=phone-b_QX").data()["qxUserId"], "phone-a_QX");
    EXPECT_EQ(Get("/v1/qx/user-inven?userId=phone-b_QX").data().size(), 3u);

    // A password change needs the linked user, then the new password logs in.
    Access("/v1/qx/update-cloud-access-pw", "mover01", "newpass77", "phone-x_QX", &status);
    // phone-x_QX is a registered user, but this cloud id is not linked to it, so the answer is 403
    // and the password stays as it was.
    EXPECT_EQ(status, 403);
    // phone-b_QX may change the password because its login above tied it to the linked user.
    Access("/v1/qx/update-cloud-access-pw", "mover01", "newpass77", "phone-b_QX", &status);
    EXPECT_EQ(status, 200);
    // The old password now gets the empty record, which also shows that the change took effect at
    // once.
    EXPECT_EQ(Access("/v1/qx/login-cloud-access", "mover01", "secret99", "phone-c_QX")["qxUserId"],
              "");
    EXPECT_EQ(Access("/v1/qx/login-cloud-access", "mover01", "newpass77", "phone-c_QX")["qxUserId"],
              "phone-a_QX");
}

TEST_F(CloudAccount, WrongPasswordsAreAnsweredEmptyThenRateLimited) {
    NewUser("phone-a_QX");
    Access("/v1/qx/save-cloud-access", "target01", "rightpw1", "phone-a_QX");
    int status = 0;
    // Five wrong guesses are each still evaluated and answered with 200; the sixth attempt, after
    // the loop, meets the limit.
    for (int attempt = 0; attempt < 5; ++attempt) {
        json answer = Access("/v1/qx/login-cloud-access", "target01",
                             "wrongpw" + std::to_string(attempt), "thief_QX", &status);
        ASSERT_EQ(status, 200);
        EXPECT_EQ(answer["qxUserId"], "");
    }
    json refused = Access("/v1/qx/login-cloud-access", "target01", "rightpw1", "thief_QX", &status);
    EXPECT_EQ(status, 429);
    EXPECT_EQ(refused["qxUserId"], "");  // even the right password waits out the lock

    // An unknown id is answered like a wrong password.
    EXPECT_EQ(Access("/v1/qx/login-cloud-access", "nosuch99", "whatever1", "x_QX")["qxUserId"], "");

    // The lock lifts after the window.
    server.SetClock(server.clock() + 16 * 60);
    // The clock was moved 16 * 60 = 960 seconds. The device is a new one, and the right password
    // brings back the linked user's record.
    EXPECT_EQ(Access("/v1/qx/login-cloud-access", "target01", "rightpw1", "phone-z_QX",
                     &status)["qxUserId"],
              "phone-a_QX");
}

TEST_F(CloudAccount, RefusesIdsAndPasswordsOutsideTheRule) {
    NewUser("phone-a_QX");
    // Each row spoils one half and keeps the other good, so the 400 can be traced to it. The ids
    // are too short at 5 characters, too long at 21, not in Latin letters, or contain a space. The
    // passwords are too short at 5 characters or hold spaces and quotes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"short", "goodpass1"},
        {std::string(21, 'a'), "goodpass1"},
        {"한글아이디입니다", "goodpass1"},
        {"with space", "goodpass1"},
        {"goodid01", "pw5ch"},
        {"goodid01", "' OR 1=1 --"},
    };
    for (const auto& [id, pw] : cases) {
        int status = 0;
        Access("/v1/qx/save-cloud-access", id, pw, "phone-a_QX", &status);
        EXPECT_EQ(status, 400) << id << " / " << pw;
    }
    // The lookup applies the rule for ids as well: a two-letter id is an error and not simply
    // "false".
    EXPECT_EQ(Get("/v1/qx/find-cloud-access-login-id?cloudLoginId=ab").status, 400);
}

}  // namespace
}  // namespace qxs::testing
