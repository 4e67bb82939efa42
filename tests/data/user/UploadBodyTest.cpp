/*
 * Checks the JSON text that UserInfoSaver builds from the current record for upload, and the copy
 * it keeps as the last saved state. The body is tested twice: parsed back, to compare keys, values
 * and order, and as raw text, to pin the spacing at its start and end. A web user name, once set,
 * replaces the nickname in the body. The record is filled with mostly distinct numbers so that two
 * swapped fields are noticed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UserTestFixture.h"

using namespace qx;
using qx::testing::UserTest;

namespace {

class UploadBodyTest : public UserTest {};

TEST_F(UploadBodyTest, BodyParsesBackMemberByMemberInTheServersOrder) {
    auto& u = user();
    u.userId = "dev\"1_QX";
    // Quote, backslash, a character beyond ASCII and a line break in one name; left unescaped,
    // they would spoil the JSON or change the value.
    u._nickname = "a\"b\\c 별\n";
    u.heartNum = 4;
    u.rankTicketNum = 2;
    u.heartCountStartTime = "2024-03-05T13:00:00";
    u.rankTicketCountStartTime = "rt";
    u.feverStartTime = "";
    u.keyNum = 3;
    u.coinNum = 250;
    u.trophyNum = 1;
    u.currPuzzleLevel = 1004;
    u.puzzleLevel = 2;
    u.guideClear = 6;
    u.fever = 1;
    u.adWatchingTime = "ad";
    u.shareRewardTime = "share";
    u.cloud_id = "cloud";
    u.alarm_on = 1;
    u.fcmToken = "";
    u.solvedWorkId = {"1001_1", "1001_2"};
    u.nextWorkId = {"1002_1"};
    u.currPlaceNum = 2;
    u.maximumPlaceNum = 1002;
    u.openedPlaceNum = 1002;
    // Only the table is set here and not collectF, so the ",NewUser:1" expected below must be
    // built from the table.
    u.news = {{"NewUser", "1"}};
    u.userVersion = "v1";
    u.normalModePlayTime = 11;
    u.rankModePlayTime = 12;
    u.normalModeClickButton = 13;
    u.rankModeClickButton = 14;
    u.placePuzzleLevel = 5;
    u.lastScheduleNo = 7;
    u.nextWorkIdx = 5;
    u.lastWorkIdx = 4;

    const std::string body = UserInfoSaver::GetJson_uploadBody();
    // ordered_json keeps the members in the order of the text. The plain json type sorts them by
    // key, which would defeat the comparison by position.
    auto parsed = nlohmann::ordered_json::parse(body);

    // fever and alarm_on go out as the text "1" while the other counters are numbers. The work
    // lists become one text joined by commas.
    const std::vector<std::pair<std::string, nlohmann::ordered_json>> expected = {
        {"qxUserId", "dev\"1_QX"},
        {"qxNickName", "a\"b\\c 별\n"},
        {"qxHeartCnt", 4},
        {"qxRankTicketCnt", 2},
        {"qxHeartCoolTime", "2024-03-05T13:00:00"},
        {"qxRankTicketCoolTime", "rt"},
        {"qxFeverTime", ""},
        {"qxKeyCnt", 3},
        {"qxTicketCnt", 250},
        {"qxTrophyCnt", 1},
        {"qxCurrPuzzleLevel", 1004},
        {"qxMaximumPuzzleLevel", 2},
        {"qxGuideClear", 6},
        {"qxFever", "1"},
        {"qxAdvTime", "ad"},
        {"qxShareRewardTime", "share"},
        {"qxCloudId", "cloud"},
        {"qxAlarmOnoff", "1"},
        {"qxFcmToken", ""},
        {"qxSolvedWork", "1001_1,1001_2"},
        {"qxNextWork", "1002_1"},
        {"qxCurrPlaceNum", 2},
        {"qxMaximumPlaceNum", 1002},
        {"qxOpendPlaceNum", 1002},
        {"qxCollectF", ",NewUser:1"},
        {"qxTutorial", "T"},
        {"qxMyCollection", "v1"},
        {"qxNormalModePlayTime", 11},
        {"qxRankModePlayTime", 12},
        {"qxNormalModeClickButton", 13},
        {"qxRankModeClickButton", 14},
        {"qxPlacePuzzleLevel", 5},
        {"qxLastScheduleNo", 7},
        {"qxNextWorkIdx", 5},
        {"qxLastWorkIdx", 4},
    };
    // Has to stop the test on a mismatch, because the loop advances member without checking for
    // the end.
    ASSERT_EQ(parsed.size(), expected.size()) << body;
    auto member = parsed.begin();
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(member.key(), key);
        EXPECT_EQ(member.value(), value) << key;
        ++member;
    }

    // Searching backwards from position 0 can match only at the start, so this pins the exact
    // opening of the body, uneven spaces included.
    EXPECT_EQ(body.rfind("{ \"qxUserId\" : \"dev\\\"1_QX\"   , \"qxNickName\":", 0), 0u) << body;
    EXPECT_NE(body.find(", \"qxNextWorkIdx\": 5, \"qxLastWorkIdx\": 4  }"), std::string::npos)
        << body;
}

TEST_F(UploadBodyTest, WebUserNameTakesThePlaceOfTheNickname) {
    user()._nickname = "own";
    GameConstant::SetWebUserName("웹손님");
    auto parsed = nlohmann::json::parse(UserInfoSaver::GetJson_uploadBody());
    EXPECT_EQ(parsed["qxNickName"], "웹손님");
}

TEST_F(UploadBodyTest, LastSavedIsADetachedCopyWithoutSettings) {
    user().coinNum = 10;
    user().userSetting = {{"music", 1}};
    UserInfoSaver::InitUserInfo_lastSaved();
    // Changed after the copy was taken. A last-saved record that shared data with the current one
    // would now show 20.
    user().coinNum = 20;
    ASSERT_TRUE(UserInfoSaver::userInfo_lastSaved);
    EXPECT_EQ(UserInfoSaver::userInfo_lastSaved->coinNum, 10);
    EXPECT_TRUE(UserInfoSaver::userInfo_lastSaved->userSetting.empty());
}

}  // namespace
