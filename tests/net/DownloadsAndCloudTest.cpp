// Archive and picture downloads, plain-path posts and the cloud login.
#include <gmock/gmock.h>

#include "NetFixture.h"
#include "core/Log.h"

namespace qx::testing {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Checks archive and picture downloads and the cloud login from request to stored result, using a
// scripted HTTP fake and in-memory device and file fakes. An archive passes through a free-space
// check, a write to the Zips folder, the unpack callback and removal of the zip. A login passes
// the credential rule, posts to the server, takes over the answered user, sends a push token if
// there is one, clears saved data and loads a scene. Long waits and retries are moved on by
// `Step`, and problems appear either in `errors` or as messages on the login screen.
class DownloadsTest : public NetTest {
  protected:
    DownloadsTest() {
        http->Answer("GET", "v1/qx/download-item-file", std::string(3 * 1024 * 1024, 'z'));
        EventHandler::Get().onDiskSpaceLackResolved.Subscribe([this] { ++resolved; });
    }
    // Records the name and looks for the zip at the moment of the call, which proves that the file
    // is written before unpacking and removed after it. The callback captures the fixture and must
    // not outlive it.
    ServerAPIManager::TextCallback Unpacker() {
        return [this](const std::string& name) {
            unpacked.push_back(name);
            zipSeenWhileUnpacking = fakes.files->Exists("/data/Zips/" + name + ".zip");
        };
    }
    std::vector<std::string> unpacked;
    bool zipSeenWhileUnpacking = false;
    int resolved = 0;
};

TEST_F(DownloadsTest, ArchiveWaitsForDiskSpaceAndGoesOn) {
    fakes.device->freeDiskMiB = 2;  // the archive needs 3 MiB
    // Started by hand because the routine does not finish while space is lacking; the handle lets
    // the test ask whether it is still waiting.
    auto download = engine::StartRoutine(
        nullptr, sam->Get_zip_and_save_image_c("v1/qx/download-item-file", "?uploadNo=10004",
                                               "10004", Unpacker()));
    for (int frame = 0; frame < 10; ++frame) Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message,
              "리소스 다운로드를 위한 용량이 부족합니다.\n여유 공간을 확보한 후 돌아와주세요\n");
    // The type tells the kinds of failure apart: 3 for lacking space, 2 for a failed write that
    // can be retried, 0 for a transport error.
    EXPECT_EQ(errors[0].type, 3);
    Step(5);
    EXPECT_TRUE(download.IsRunning());
    EXPECT_TRUE(unpacked.empty());

    // Freeing space is enough: the waiting routine notices it by itself within the next two steps,
    // without a retry or a new call.
    fakes.device->freeDiskMiB = 100;
    Step(1.1f);
    Step(1.1f);
    EXPECT_FALSE(download.IsRunning());
    EXPECT_EQ(resolved, 1);
    EXPECT_THAT(unpacked, ElementsAre("10004"));
    EXPECT_TRUE(zipSeenWhileUnpacking);
    EXPECT_FALSE(fakes.files->Exists("/data/Zips/10004.zip"));  // removed once unpacked
    // The message is shown once, however long the wait lasts.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DownloadsTest, WriteFailureOffersARetryThatDownloadsAgain) {
    // The fault hits the next write alone, so the write made by the retry can succeed.
    fakes.files->CrashNextWriteAfter(10);
    Run(sam->Get_zip_and_save_image_c("v1/qx/download-item-file", "?uploadNo=7", "7", Unpacker()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "파일 쓰기 실패");
    EXPECT_EQ(errors[0].type, 2);
    EXPECT_TRUE(unpacked.empty());
    ASSERT_TRUE(errors[0].retry);

    // The retry returns before the work is done, hence the frames after it.
    errors[0].retry();
    for (int frame = 0; frame < 10; ++frame) Step();
    // The archive is fetched again, not rewritten from memory, and with the same query as the
    // first time.
    EXPECT_EQ(http->CountSent("v1/qx/download-item-file"), 2);
    EXPECT_THAT(unpacked, ElementsAre("7"));
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(http->sent[1].url, "uploadNo"), "7");
}

TEST_F(DownloadsTest, FailedDownloadReportsTheTransportError) {
    http->Fail("GET", "v1/qx/download-item-file", platform::HttpResult::ConnectionError);
    Run(sam->Get_zip_and_save_image_c("v1/qx/download-item-file", "?uploadNo=7", "7", Unpacker()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Cannot connect to destination host");
    EXPECT_EQ(errors[0].type, 0);
    EXPECT_TRUE(unpacked.empty());
}

TEST_F(DownloadsTest, ArchiveNameThatLeavesTheFolderIsRefused) {
    // Joined to the folder, this name would give `/data/Zips/../escape.zip`, which lies in
    // `/data`. The refusal comes before any request is sent.
    Run(sam->Get_zip_and_save_image_c("v1/qx/download-item-file", "", "../escape", Unpacker()));
    EXPECT_TRUE(http->sent.empty());
    EXPECT_TRUE(unpacked.empty());
}

TEST_F(DownloadsTest, PictureOfAWorkIsDecodedFromTheAnswer) {
    // A 1x1 PNG.
    const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
        0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    http->Answer("GET", "v1/qx/download-item-file",
                 std::string(reinterpret_cast<const char*>(png), sizeof png));
    PictureRef received;
    Run(sam->GetSprite_work("11_1", 45, [&](PictureRef picture) { received = picture; }));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 1);
    EXPECT_EQ(received->pixelsPerUnit, 1);
    EXPECT_EQ(received->pivot.x, 0);

    http->Answer("GET", "v1/qx/download-item-file", "not a picture");
    // Cleared so that the picture of the first call cannot be mistaken for a result of the second.
    received = nullptr;
    Run(sam->GetSprite_work("11_1", 45, [&](PictureRef picture) { received = picture; }));
    EXPECT_FALSE(received);
    // An answer that cannot be decoded yields no picture and stays silent; no error reaches the
    // player.
    EXPECT_TRUE(errors.empty());
}

class CloudTest : public NetTest {
  protected:
    // The current user is the new device, so a restored account can be told apart by its id. The
    // six files exist beforehand to show which ones a login removes and which it leaves.
    CloudTest() {
        UserInfo::SetCurrent(UserInfo("new-device_QX"));
        screen.showMessage = [this](const std::string& text) { messages.push_back(text); };
        screen.showConnecting = [this] { connecting = true; };
        CloudLogin::loadScene = [this](const std::string& name) { scenes.push_back(name); };
        for (const char* file :
             {"/GameInfo.json", "/UserInfo.json", "/TotalPlaceInfo.json", "/TotalWorkInfo.json",
              "/TotalPuzzleInfo.json", "/SheduleInfo.json"}) {
            fakes.files->WriteFile(std::string("/data") + file, "{}");
        }
    }
    CloudLogin::Screen screen;
    std::vector<std::string> messages;
    std::vector<std::string> scenes;
    bool connecting = false;
};

TEST_F(CloudTest, CredentialRule) {
    struct Case {
        const char* id;
        const char* pw;
        const char* message;  // null: accepted
    };
    // The cases sit on the edges: ids of 5 and 21 characters are refused, 6 and 20 accepted;
    // passwords of 5 are refused, 6 and 20 accepted. A space, Korean letters or "!" are refused
    // even at a fitting length.
    const Case cases[] = {
        {"abc12", "secret12", CloudLogin::ID_RULE_MESSAGE},
        {"abcdefghij0123456789x", "secret12", CloudLogin::ID_RULE_MESSAGE},
        {"abc 123", "secret12", CloudLogin::ID_RULE_MESSAGE},
        {"한글아이디입니다", "secret12", CloudLogin::ID_RULE_MESSAGE},
        {"abc12", "x", CloudLogin::ID_RULE_MESSAGE},  // the id is checked first
        {"abc123", "pw123", CloudLogin::PW_RULE_MESSAGE},
        {"abc123", "pw12345!", CloudLogin::PW_RULE_MESSAGE},
        {"abc123", "pw1234", nullptr},
        {"abcdefghij0123456789", "PW34567890abcdefghij", nullptr},
    };
    for (const auto& c : cases) {
        auto refused = CloudLogin::CheckCredentials(c.id, c.pw);
        if (c.message) {
            // An empty result means accepted. `value_or` gives a readable mismatch in that case
            // instead of reading an empty optional.
            EXPECT_EQ(refused.value_or("accepted"), c.message) << c.id << " / " << c.pw;
        } else {
            EXPECT_FALSE(refused) << c.id << " / " << c.pw;
        }
    }
}

TEST_F(CloudTest, RefusedCredentialsSendNothing) {
    Run(CloudLogin::TryLogin("abc12", "secret12", screen));
    EXPECT_THAT(messages, ElementsAre(CloudLogin::ID_RULE_MESSAGE));
    EXPECT_TRUE(http->sent.empty());
}

TEST_F(CloudTest, SuccessfulLoginRestoresTheAccountAndClearsLocalData) {
    std::vector<std::string> logged;
    // Collects each log line during the login to search it for secrets afterwards.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    http->Answer("POST", "v1/qx/login-cloud-access", Answer(UserRecord("old-device_QX")));
    http->Answer("POST", "v1/qx/update-user-info", Answer(UserRecord("old-device_QX")));
    CloudLogin::requestPushToken = [](CloudLogin::TokenCallback done) { done("push-token-1"); };
    Run(CloudLogin::TryLogin("myCloud01", "s3cretPw", screen));
    // Restored before the assertions, since a failing ASSERT leaves the function and the sink
    // would then refer to the destroyed `logged`.
    engine::Log::SetSink(previous);

    const auto login = json::parse(SentTo("v1/qx/login-cloud-access").at(0).body);
    EXPECT_EQ(login["qxCloudId"], "myCloud01");
    EXPECT_EQ(login["qxCloudPw"], "s3cretPw");
    // The login is sent under the id of the present device; the answer then switches the user to
    // `old-device_QX`.
    EXPECT_EQ(login["qxDeviceId"], "new-device_QX");
    EXPECT_TRUE(connecting);
    ASSERT_TRUE(UserInfo::userInfo);
    EXPECT_EQ(UserInfo::userInfo->userId, "old-device_QX");
    EXPECT_TRUE(UserInfo::userInfo->cloud_pw.empty());
    const auto token = json::parse(SentTo("v1/qx/update-user-info").at(0).body);
    // The token is posted under the restored id, so the user has to be taken over before this
    // request is built.
    EXPECT_EQ(token["qxUserId"], "old-device_QX");
    EXPECT_EQ(token["qxFcmToken"], "push-token-1");

    for (const char* gone :
         {"/data/GameInfo.json", "/data/UserInfo.json", "/data/TotalPlaceInfo.json",
          "/data/TotalWorkInfo.json", "/data/TotalPuzzleInfo.json"}) {
        EXPECT_FALSE(fakes.files->Exists(gone)) << gone;
    }
    // The schedule is not among the files cleared, unlike the user, game, place, work and puzzle
    // data.
    EXPECT_TRUE(fakes.files->Exists("/data/SheduleInfo.json"));
    EXPECT_THAT(scenes, ElementsAre("HomeScene"));
    for (const auto& line : logged) {
        EXPECT_THAT(line, Not(HasSubstr("s3cretPw")));
        EXPECT_THAT(line, Not(HasSubstr("push-token-1")));
    }
}

TEST_F(CloudTest, WrongPasswordChangesNothing) {
    // The request itself succeeds; the record in the answer marks the login as wrong, so the HTTP
    // result alone is not enough to judge it.
    http->Answer("POST", "v1/qx/login-cloud-access", Answer(UserRecord("")));
    Run(CloudLogin::TryLogin("myCloud01", "wrongPw1", screen));
    EXPECT_THAT(messages, ElementsAre(CloudLogin::WRONG_LOGIN_MESSAGE));
    EXPECT_EQ(UserInfo::userInfo->userId, "new-device_QX");
    EXPECT_TRUE(fakes.files->Exists("/data/UserInfo.json"));
    EXPECT_TRUE(scenes.empty());
}

TEST_F(CloudTest, ALoginTheServerRefusesTellsThePlayerWhy) {
    struct Case {
        platform::HttpResult result;
        int status;
        const char* message;
    } cases[] = {
        {platform::HttpResult::ProtocolError, 429, CloudLogin::TOO_MANY_TRIES_MESSAGE},
        {platform::HttpResult::ConnectionError, 0, CloudLogin::NO_CONNECTION_MESSAGE},
        {platform::HttpResult::ProtocolError, 500, CloudLogin::LOGIN_FAILED_MESSAGE},
    };
    // Status 429 and a lost connection have messages of their own, while 500 gets the general one.
    // None of them changes the user or the scene.
    for (const Case& c : cases) {
        // Messages add up over the cases, and each case must show exactly one.
        messages.clear();
        http->Fail("POST", "v1/qx/login-cloud-access", c.result, c.status);
        Run(CloudLogin::TryLogin("myCloud01", "s3cretPw", screen));
        EXPECT_THAT(messages, ElementsAre(c.message)) << c.status;
        EXPECT_EQ(UserInfo::userInfo->userId, "new-device_QX");
        EXPECT_TRUE(scenes.empty());
    }
}

TEST_F(CloudTest, WithoutAPushTokenTheRestoreStillCompletes) {
    http->Answer("POST", "v1/qx/login-cloud-access", Answer(UserRecord("old-device_QX")));
    // The callback still has to be called when there is no token: `nullopt` skips the update
    // request, and the restore goes on to the scene.
    CloudLogin::requestPushToken = [](CloudLogin::TokenCallback done) { done(std::nullopt); };
    Run(CloudLogin::AccessCloud("myCloud01", "s3cretPw", screen));
    EXPECT_TRUE(SentTo("v1/qx/update-user-info").empty());
    EXPECT_THAT(scenes, ElementsAre("HomeScene"));
}

TEST_F(CloudTest, LinkKeepsOnlyTheId) {
    http->Answer("POST", "v1/qx/save-cloud-access", Answer(UserRecord("new-device_QX")));
    Run(sam->SaveCloudInfo("myCloud01", "s3cretPw"));
    EXPECT_EQ(UserInfo::userInfo->cloud_id, "myCloud01");
    // After linking, the id is kept in memory while the password is held neither there nor in the
    // saved file.
    EXPECT_TRUE(UserInfo::userInfo->cloud_pw.empty());
    auto saved = fakes.files->ReadFile("/data/UserInfo.json");
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved, Not(HasSubstr("s3cretPw")));

    http->Fail("POST", "v1/qx/save-cloud-access", platform::HttpResult::ProtocolError, 409);
    Run(sam->SaveCloudInfo("otherId01", "s3cretPw"));
    // A refused link must not overwrite the earlier one: after the 409, `myCloud01` remains and a
    // single error of type 0 is reported.
    EXPECT_EQ(UserInfo::userInfo->cloud_id, "myCloud01");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, 0);
}

}  // namespace
}  // namespace qx::testing
