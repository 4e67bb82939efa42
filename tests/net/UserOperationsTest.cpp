// The user record operations: download, new user, uploads and their bodies.
#include <gmock/gmock.h>

#include <algorithm>

#include "NetFixture.h"
#include "data/RankInfo.h"
#include "data/user/UserInfoHandler.h"
#include "net/NewUserBody.h"

namespace qx::testing {
namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAreArray;

class UserOperationsTest : public NetTest {
  protected:
    // The id the client is expected to send for the fake device; the tests compare queries and
    // bodies with it.
    const std::string deviceUser = "test-device-0001_QX";

    // The server stores whatever new user is posted and answers it back.
    void ServeNewUser() {
        // The posted record comes back with its own user id, which the client needs to see before
        // it takes the new user as stored. Only the heart count is set by this server.
        http->On("POST", "v1/qx/new-user", [](const platform::HttpRequest& request) {
            auto posted = json::parse(request.body);
            posted["qxHeartCnt"] = 5;
            return platform::FakeHttpClient::Ok(Answer(posted));
        });
        // Needed for languages where a nickname upload follows the new user. Its record carries a
        // fixed nickname that differs from the one the client picks.
        http->Answer("POST", "v1/qx/save-user-info", Answer(UserRecord(deviceUser)));
    }
};

TEST_F(UserOperationsTest, UnknownUserStartsTheTutorialAndPostsANewUser) {
    // A record with an empty id is the answer for a user the server does not know. The request
    // itself succeeds, so this is not the error path.
    http->Answer("GET", "v1/qx/user-info", Answer(UserRecord("")));
    ServeNewUser();
    Run(sam->GetUserInfo());

    EXPECT_TRUE(GameConstant::ToDoTutorial);
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(http->sent[0].url, "userId"), deviceUser);
    auto posts = SentTo("v1/qx/new-user");
    // ASSERT rather than EXPECT, because the next line indexes the first element and must not run
    // on an empty list.
    ASSERT_EQ(posts.size(), 1u);
    const auto body = json::parse(posts[0].body);
    EXPECT_EQ(body["qxUserId"], deviceUser);
    EXPECT_EQ(body["qxTutorial"], "T");
    ASSERT_TRUE(UserInfo::userInfo);
    EXPECT_EQ(UserInfo::userInfo->userId, deviceUser);
    EXPECT_FALSE(UserInfo::userInfo->isTempData);  // the server's answer is current
    // A Korean device keeps its nickname and sends no nickname change.
    EXPECT_TRUE(SentTo("v1/qx/save-user-info").empty());
    // The record also has to reach the local file, here in the fake file system, not just memory
    // and server.
    EXPECT_TRUE(fakes.files->Exists(GameConstant::path_userInfo()));
}

TEST_F(UserOperationsTest, NewUserBodyHasItsMembersInTheServersOrder) {
    // Quotes and backslashes in both texts make the parse below fail if the body is put together
    // without escaping.
    UserInfo fresh("id \"quoted\" \\ slash");
    fresh._nickname = "a\"b\\c";
    const auto body = json::parse(NewUserBody::Build(fresh));

    const std::vector<std::string> expected = {"qxLastScheduleNo",
                                               "qxNickName",
                                               "qxAdvTime",
                                               "qxHeartCnt",
                                               "qxHeartCoolTime",
                                               "qxRankTicketCnt",
                                               "qxRankTicketCoolTime",
                                               "qxFever",
                                               "qxFeverTime",
                                               "qxShareRewardTime",
                                               "qxKeyCnt",
                                               "qxTicketCnt",
                                               "qxTrophyCnt",
                                               "qxPlacePuzzleLevel",
                                               "qxCurrPuzzleLevel",
                                               "qxMaximumPuzzleLevel",
                                               "qxTutorial",
                                               "qxGuideClear",
                                               "qxAlarmOnoff",
                                               "qxUserId",
                                               "qxCloudId",
                                               "qxMyCollection",
                                               "qxCollectF",
                                               "qxDupTicket",
                                               "qxFcmToken",
                                               "qxModified",
                                               "qxSolvedWork",
                                               "qxNextWork",
                                               "qxOpenedPlaceNum",
                                               "qxCurrPlaceNum",
                                               "qxMaximumPlaceNum",
                                               "qxFailCount",
                                               "qxHighScore",
                                               "qxNormalModePlayTime",
                                               "qxRankModePlayTime",
                                               "qxNormalModeClickButton",
                                               "qxRankModeClickButton",
                                               "qxAccumDate",
                                               "qxReceivedDailyReward",
                                               "qxNextWorkIdx",
                                               "qxLastWorkIdx"};
    // Ties the list above to the constant: a member added to the body must be added in both
    // places.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(NewUserBody::MEMBER_COUNT));
    // nlohmann sorts keys, so the order is read from the text itself.
    const std::string text = NewUserBody::Build(fresh);
    // The names are sorted by where they stand in the text and then compared with the expected
    // order. If the body had qxNickName before qxLastScheduleNo, the sorted list would start with
    // qxNickName and differ.
    std::vector<std::string> order;
    for (const auto& key : expected) order.push_back(key);
    // Searching for the name with its quotes and colon keeps a short name from matching a longer
    // one: "qxFever": is not found inside "qxFeverTime":. A name that is absent gives npos and
    // sorts to the end.
    std::sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
        return text.find("\"" + a + "\":") < text.find("\"" + b + "\":");
    });
    EXPECT_THAT(order, ElementsAreArray(expected));
    // Catches what the order check can't: a member that is not in the list, or the absence of the
    // last one, which would sort to the end anyway.
    EXPECT_EQ(body.size(), expected.size());

    EXPECT_EQ(body["qxNickName"], "a\"b\\c");
    EXPECT_EQ(body["qxUserId"], "id \"quoted\" \\ slash");
    // This flag travels as text while the heart count below is a number. The comparison is strict
    // about the type, so 0 without quotes would fail.
    EXPECT_EQ(body["qxFever"], "0");
    EXPECT_EQ(body["qxHeartCnt"], 5);
    EXPECT_EQ(body["qxMyCollection"], "");
    EXPECT_EQ(body["qxReceivedDailyReward"], "");
    EXPECT_EQ(body["qxNextWorkIdx"], 0);
}

TEST_F(UserOperationsTest, EnglishNewcomerGetsANicknameFromTheList) {
    // Must follow the fixture's choice of Korean and precede GetUserInfo, since the language
    // decides whether a nickname is picked.
    Localization::SelectForDeviceLanguage("en");
    http->Answer("GET", "v1/qx/user-info", Answer(UserRecord("")));
    ServeNewUser();
    Run(sam->GetUserInfo());

    ASSERT_TRUE(UserInfo::userInfo);
    // Which name is picked is left open; the test takes the one in the record and requires the
    // same name in the list, the upload and the manager's copy.
    const std::string nickname = UserInfo::userInfo->_nickname;
    EXPECT_THAT(NewUserBody::ENGLISH_NICKNAMES, Contains(nickname));
    auto changes = SentTo("v1/qx/save-user-info");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(json::parse(changes[0].body)["qxNickName"], nickname);
    ASSERT_TRUE(sam->userInfo_fromServer);
    // The scripted answer to the upload holds another nickname, so this passes only while that
    // answer does not overwrite the chosen name.
    EXPECT_EQ(sam->userInfo_fromServer->_nickname, nickname);
}

TEST_F(UserOperationsTest, KnownUserIsKeptForTheStartUpChain) {
    // Set to true first, so that the false below proves the flag was cleared and is not just its
    // starting value.
    GameConstant::ToDoTutorial = true;
    http->Answer("GET", "v1/qx/user-info", Answer(UserRecord(deviceUser)));
    Run(sam->GetUserInfo());

    EXPECT_FALSE(GameConstant::ToDoTutorial);
    ASSERT_TRUE(sam->userInfo_fromServer);
    EXPECT_EQ(sam->userInfo_fromServer->userId, deviceUser);
    EXPECT_EQ(sam->userInfo_fromServer->_nickname, "짱구");
    // A known user must not be posted again as a new one.
    EXPECT_TRUE(SentTo("v1/qx/new-user").empty());
}

TEST_F(UserOperationsTest, NewUserThatTheServerDidNotStoreKeepsTheLocalRecord) {
    // An empty id in the answer means the server did not keep the user. The local record stays in
    // use and remains marked as temporary, unlike after a confirmed post.
    http->Answer("POST", "v1/qx/new-user", Answer(UserRecord("")));
    Run(sam->PostNewUser());
    ASSERT_TRUE(UserInfo::userInfo);
    EXPECT_EQ(UserInfo::userInfo->userId, deviceUser);
    EXPECT_TRUE(UserInfo::userInfo->isTempData);
}

TEST_F(UserOperationsTest, UploadConfirmedOnlyByARecordWithAnId) {
    int confirmed = 0;
    EventHandler::Get().onSuccess_saveUserData.Subscribe([&] { ++confirmed; });
    UserInfo::SetCurrent(UserInfo(deviceUser));

    // The transfer succeeds here, but without an id in the record it does not count as saved: no
    // event, and no last saved record.
    http->Answer("POST", "v1/qx/save-user-info", Answer(UserRecord("")));
    Run(sam->SaveTotalUserInfo());
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(UserInfoSaver::userInfo_lastSaved);

    // Scripting the same path again replaces the earlier answer, so the second upload meets a
    // server that confirms it.
    http->Answer("POST", "v1/qx/save-user-info", Answer(UserRecord(deviceUser)));
    Run(sam->SaveTotalUserInfo());
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(UserInfoSaver::userInfo_lastSaved);
}

TEST_F(UserOperationsTest, TextsWithQuotesAndBackslashesAreSentAsValidJson) {
    UserInfo record("user\"1\\");
    record._nickname = "say \"hi\" \\o/";
    UserInfo::SetCurrent(record);
    http->Answer("POST", "v1/qx/save-user-info", Answer(UserRecord("x")));
    http->Answer("POST", "v1/qx/save-high-score", Answer(UserRecord("x")));

    Run(sam->SaveNewNickname());
    Run(sam->SaveHighScore(1234));
    Run(sam->SaveTotalUserInfo());

    // The nickname change and the full upload share one path, so they are told apart by their
    // order: index 0 is the first call, index 1 the last. The high score goes to its own path.
    auto saves = SentTo("v1/qx/save-user-info");
    ASSERT_EQ(saves.size(), 2u);
    const auto nickname = json::parse(saves[0].body);
    EXPECT_EQ(nickname["qxNickName"], "say \"hi\" \\o/");
    EXPECT_EQ(nickname["qxUserId"], "user\"1\\");
    EXPECT_EQ(json::parse(saves[1].body)["qxNickName"], "say \"hi\" \\o/");
    // at(0) throws when nothing was sent, which fails the test instead of reading past the end.
    const auto score = json::parse(SentTo("v1/qx/save-high-score").at(0).body);
    EXPECT_EQ(score["qxLastScore"], 1234);
    EXPECT_EQ(score["qxUserId"], "user\"1\\");
}

TEST_F(UserOperationsTest, OwnProfileFallsBackToTheUserRecord) {
    UserInfo record(deviceUser);
    record._nickname = "짱구";
    record.highScore = 77;
    UserInfo::SetCurrent(record);
    // With the connection down, the profile is filled from the current user record and still
    // counts as right data.
    http->Fail("GET", "v1/qx/my-profile", platform::HttpResult::ConnectionError);
    Run(sam->GetMyProfileInfo());

    ASSERT_TRUE(MyProfile::myProfile);
    EXPECT_TRUE(MyProfile::isRightData);
    // The rank reads -1 in this fallback, while the high score 77 and the id are those of the
    // record set above.
    EXPECT_EQ(MyProfile::myProfile->rank, -1);
    EXPECT_EQ(MyProfile::myProfile->highScore, 77);
    EXPECT_EQ(MyProfile::myProfile->userId, deviceUser);
}

TEST_F(UserOperationsTest, PeriodicSaveRunsEveryTenMinutesOfRealTime) {
    UserInfo::SetCurrent(UserInfo(deviceUser));
    http->Answer("POST", "v1/qx/save-user-info", Answer(UserRecord(deviceUser)));
    // These two frames come first because the ten minutes are counted from the second one; without
    // them the long step below would be spent on starting up.
    Step();  // the manager starts, waits one frame
    Step();  // and begins to wait ten minutes
    // 599.9 seconds stay just under the 600 of the wait. The next step of 0.2 brings the sum to
    // 600.1 and lets it end.
    Step(599.9f);
    EXPECT_EQ(http->CountSent("v1/qx/game-info"), 0);

    Step(0.2f);
    // The integrity check runs request by request, then the upload.
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_EQ(http->CountSent("v1/qx/game-info"), 1);
    EXPECT_EQ(http->CountSent("v1/qx/user-inven"), 1);
    EXPECT_EQ(http->CountSent("v1/qx/mail"), 1);
    EXPECT_EQ(http->CountSent("v1/qx/user-coupon"), 1);
    EXPECT_EQ(http->CountSent("v1/qx/save-user-info"), 1);

    // By now the manager must be waiting again. One more step of 600 seconds and the frames for
    // the chain bring the second upload.
    Step(600);
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_EQ(http->CountSent("v1/qx/save-user-info"), 2);
}

}  // namespace
}  // namespace qx::testing
