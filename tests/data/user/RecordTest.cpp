/*
 * Covers how a player record is made, stored, read back and chosen at start-up. A record can come
 * from a new id, from the local JSON file or from a server answer parsed into UserInfo_temp, and
 * ChooseUserInfo settles which of the last two becomes current or makes a new one. The news table
 * travels as the text in collectF and is rebuilt from it, and the settings are kept in the
 * preferences. The tests compare whole records where they can, so a field lost on the way shows up
 * without being named.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UserTestFixture.h"
#include "data/bitFlag.h"
#include "data/user/UserInfo_temp.h"

using namespace qx;
using nlohmann::json;
using qx::testing::UserTest;

namespace {

class RecordTest : public UserTest {
  protected:
    // A record in which every field differs from both the empty and the new record.
    static UserInfo FullRecord() {
        UserInfo u;
        u.userId = "dev-9_QX";
        u.lastScheduleNo = 3;
        u.heartNum = 7;
        u.rankTicketNum = 2;
        u.heartCountStartTime = "2024-03-05T13:20:00";
        u.feverStartTime = "2024-03-05T13:50:00";
        u.rankTicketCountStartTime = "2024-03-01T00:00:00";
        u.keyNum = 4;
        // Negative, so that the sign has to survive the round trip too.
        u.coinNum = -15;
        u.trophyNum = 2;
        u.fever = 1;
        u.placePuzzleLevel = 6;
        u.currPuzzleLevel = 1005;
        u.puzzleLevel = 9;
        // Two flags joined in one number, so guideClear is a bit mask and not a level.
        u.guideClear = EXTRALEVEL_ENTER | TICKET_EXIT;
        u.shareRewardTime = "2024-03-04T10:00:00";
        u.adWatchingTime = "2024-03-04T11:00:00";
        u.cloud_id = "cloudy";
        u.alarm_on = 1;
        u.fcmToken = "fcm";
        u.solvedWorkId = {"1001_1", "1001_2"};
        u.nextWorkId = {"1002_1"};
        u.openedPlaceNum = 1002;
        u.currPlaceNum = 2;
        u.maximumPlaceNum = 1002;
        // Has to agree with collectF below. The file holds only the text, and loading rebuilds
        // this table from it, so a mismatch would make the loaded record differ.
        u.news = {{"NewUser", "1"}, {"Seen", "2"}};
        u.collectF = ",NewUser:1,Seen:2";
        u.modified = 1;
        u.isNewUser = true;
        u.failCount = 3;
        u.highScore = 12345;
        u.itmeId_profile = 11;
        // Text beyond ASCII, quotes and a backslash, which come back intact only if the writer
        // escapes them properly.
        u._nickname = "하늘 \"별\" \\";
        u.canGetFever = true;
        u.userVersion = "v2";
        u.normalModePlayTime = 600;
        u.rankModePlayTime = 700;
        u.normalModeClickButton = 8;
        u.rankModeClickButton = 9;
        u.accumDate = 6;
        u.receivedDailyReward = true;
        u.nextWorkIdx = 5;
        u.lastWorkIdx = 4;
        u.lastRank = 17;
        u.isTempData = true;
        return u;
    }
};

TEST_F(RecordTest, SaveThenFreshLoadGivesBackTheSameRecord) {
    UserInfo::userInfo = std::make_unique<UserInfo>(FullRecord());
    // The settings are filled so that the check for a missing userSetting key has something to
    // find if they were ever written.
    user().userSetting = {{"music", 0}, {"sound", 1}, {"alarm", 1}};
    UserInfoHandler::SaveUserInfo_inLocal();

    auto loaded = UserInfoHandler::LoadUserInfo_inLocal();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, UserInfo::CopyOf(user()));  // settings live in the preferences store

    // The raw file is parsed as well, because comparing records cannot tell which keys were
    // written.
    auto file = json::parse(*fakes.files->ReadFile("/data/UserInfo.json"));
    EXPECT_FALSE(file.contains("news"));
    EXPECT_FALSE(file.contains("userSetting"));
    EXPECT_EQ(file["solvedWorkId"], json::array({"1001_1", "1001_2"}));
    EXPECT_EQ(file["isTempData"], true);
}

TEST_F(RecordTest, UnreadableLocalFileGivesNoRecord) {
    // One bad field rejects the whole record. The inputs are empty, cut off, an array instead of
    // an object, or hold a value of the wrong type or range: 4294967296 is 2 to the power of 32
    // and would turn into 0 if it were cut to 32 bits.
    for (const char* text :
         {"", "{\"userId\": ", "[1, 2]", "{\"heartNum\": \"five\"}", "{\"heartNum\": 1e30}",
          "{\"coinNum\": 4294967296}", "{\"isTempData\": 1}"}) {
        SCOPED_TRACE(text);
        fakes.files->WriteFile("/data/UserInfo.json", text);
        EXPECT_FALSE(UserInfoHandler::LoadUserInfo_inLocal());
    }
    // Keys of a record written by an older version take the empty record's values.
    fakes.files->WriteFile("/data/UserInfo.json", R"({"userId": "a", "heartNum": 2})");
    auto old = UserInfoHandler::LoadUserInfo_inLocal();
    ASSERT_TRUE(old);
    EXPECT_EQ(old->heartNum, 2);
    EXPECT_EQ(old->coinNum, 0);
}

TEST_F(RecordTest, CloudPasswordIsNeverStored) {
    UserInfoHandler::SaveCloudInfo("cloudy", "s3cret-pass");
    EXPECT_EQ(user().cloud_id, "cloudy");
    EXPECT_EQ(user().cloud_pw, "");
    // The search runs over the raw text, so the password would be found under any key.
    EXPECT_EQ(fakes.files->ReadFile("/data/UserInfo.json")->find("s3cret-pass"), std::string::npos);
}

TEST_F(RecordTest, NewRecordStartsWithFullHeartsAndTheFirstPlace) {
    UserInfo fresh("dev_QX");
    // Starts as the empty record, so the fields not set below must be the same in a new record.
    // The heart time is the fixture's clock.
    UserInfo expected;
    expected.userId = "dev_QX";
    expected.heartNum = 5;
    expected.rankTicketNum = 3;
    expected.heartCountStartTime = "2024-03-05T14:00:00";
    expected.placePuzzleLevel = 1;
    expected.puzzleLevel = 1;
    expected.currPlaceNum = 1;
    expected.maximumPlaceNum = 1;
    expected.nextWorkIdx = 1;
    expected.isNewUser = true;
    expected.isTempData = true;
    EXPECT_EQ(fresh, expected);
}

TEST_F(RecordTest, ServerRecordTakesItsFieldsAndDefaults) {
    // Numbers may arrive as numbers, as text or with a fraction of zero: "2" becomes 2 and 3.0
    // becomes 3. The unknown key is ignored even though it holds an array.
    auto temp = json::parse(R"({
        "qxUserId": "dev_QX", "qxHeartCnt": "2", "qxTicketCnt": 300, "qxFever": "1",
        "qxSolvedWork": "\"1001_1\",1001_2,,", "qxNextWork": "", "qxCollectF": ",NewUser:1",
        "qxNickName": "별", "qxMyCollection": "v9", "qxOpenedPlaceNum": 1002,
        "qxMaximumPuzzleLevel": 4, "qxModified": "1", "qxNextWorkIdx": 3.0,
        "qxHeartCoolTime": "2024-01-13 17:15:10", "qxUnknown": [1]
    })")
                    .get<UserInfo_temp>();
    UserInfo u(temp);
    EXPECT_EQ(u.userId, "dev_QX");
    EXPECT_EQ(u.heartNum, 2);
    // The server's ticket count is the record's coin count; the upload uses the same key for it.
    EXPECT_EQ(u.coinNum, 300);
    EXPECT_EQ(u.fever, 1);
    // Quotes around an id are removed and the empty pieces after the last commas are dropped,
    // which leaves two ids.
    EXPECT_EQ(u.solvedWorkId, (std::vector<std::string>{"1001_1", "1001_2"}));
    EXPECT_TRUE(u.nextWorkId.empty());
    EXPECT_EQ(u.news, (std::map<std::string, std::string>{{"NewUser", "1"}}));
    EXPECT_EQ(u._nickname, "별");
    EXPECT_EQ(u.userVersion, "v9");
    EXPECT_EQ(u.openedPlaceNum, 1002);
    EXPECT_EQ(u.puzzleLevel, 4);
    EXPECT_EQ(u.modified, 1);
    EXPECT_EQ(u.nextWorkIdx, 3);
    // The server's time is kept as the text it came in, with a space where the record's own times
    // have a T.
    EXPECT_EQ(u.heartCountStartTime, "2024-01-13 17:15:10");
    EXPECT_EQ(u.alarm_on, 1);
    EXPECT_FALSE(u.isTempData);

    // An empty object is still a usable record. Missing hearts become 5 rather than 0, the alarm
    // is on, and the heart time is taken from the clock.
    UserInfo sparse(json::object().get<UserInfo_temp>());
    EXPECT_EQ(sparse.heartNum, 5);
    EXPECT_EQ(sparse.alarm_on, 1);
    EXPECT_EQ(sparse.fever, 0);
    EXPECT_EQ(sparse.heartCountStartTime, "2024-03-05T14:00:00");
}

TEST_F(RecordTest, ServerAnswerGivesItsRecordOrNothing) {
    // The record sits under resultData, and its key count is accepted as text.
    auto temp = UserInfo_temp::FromJsonText(
        R"({"resultCode": "0", "resultData": {"qxUserId": "dev_QX", "qxKeyCnt": "4"}})");
    ASSERT_TRUE(temp);
    EXPECT_EQ(UserInfo(*temp).keyNum, 4);

    // No partial record comes out: a missing or non-object resultData, text that is no number, or
    // an object in place of a name voids the whole answer.
    for (const char* text : {"", "not json", R"({"resultData": null})", R"({"resultData": [1]})",
                             R"({"resultData": {"qxKeyCnt": "four"}})",
                             R"({"resultData": {"qxNickName": {"a": 1}}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(UserInfo_temp::FromJsonText(text));
    }
}

TEST_F(RecordTest, DailyRewardIsTakenOnlyWhenTheServerSaysN) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"qxReceivedDailyReward": "N"})", true},
        {R"({"qxReceivedDailyReward": "Y"})", false},
        {R"({"qxReceivedDailyReward": "n"})", false},
        {R"({})", false},
    };
    // Only a capital N sets the field. A lower-case n and a missing key count as not N.
    for (const auto& [text, taken] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UserInfo(json::parse(text).get<UserInfo_temp>()).receivedDailyReward, taken);
    }
}

// std::nullopt stands for a side that has no record at all, while a record with an empty id is
// present but does not count.
struct ChoiceCase {
    const char* name;
    std::optional<UserInfo> local, server;
    std::string chosenId;
    int expectedCoins;
};

TEST_F(RecordTest, StartUpChoosesBetweenTheLocalAndTheServerRecord) {
    // Derives the daily reward state from the coins so that its source can be recognised: 100
    // coins give accumDate 1 and no reward, 200 give 2 and a reward.
    auto record = [](std::string id, int coins, bool temp, int modified) {
        UserInfo u(id);
        u.coinNum = coins;
        u.isTempData = temp;
        u.modified = modified;
        u.accumDate = coins / 100;
        u.receivedDailyReward = coins == 200;
        return u;
    };
    const UserInfo local = record("local-id", 100, false, 0);
    const UserInfo localTemp = record("local-id", 100, true, 0);
    const UserInfo server = record("server-id", 200, false, 0);
    const UserInfo serverModified = record("server-id", 200, false, 1);
    // It is marked as modified, which would make it win, but the empty id rules it out first.
    const UserInfo serverEmpty = record("", 200, false, 1);
    const ChoiceCase cases[] = {
        {"only the server counts", std::nullopt, server, "server-id", 200},
        {"local without id does not count", record("", 1, false, 0), server, "server-id", 200},
        {"server changed elsewhere wins", local, serverModified, "server-id", 200},
        {"local made without the server loses", localTemp, server, "server-id", 200},
        {"local stays otherwise", local, server, "local-id", 100},
        {"only local counts", local, serverEmpty, "local-id", 100},
        {"neither counts: a new record", std::nullopt, std::nullopt, "test-device-0001_QX", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfoHandler::ChooseUserInfo(c.local, c.server);
        EXPECT_EQ(user().userId, c.chosenId);
        EXPECT_EQ(user().coinNum, c.expectedCoins);
        // Holds for the cases where both records count. When the local one wins it keeps its 100
        // coins, yet its accumDate goes from 1 to the server's 2.
        if (c.server && !c.server->userId.empty() && c.local && !c.local->userId.empty()) {
            // The daily reward state follows the server whichever record wins.
            EXPECT_EQ(user().accumDate, 2);
            EXPECT_TRUE(user().receivedDailyReward);
        }
        // Choosing a record also loads the settings alarm, music and sound into it.
        EXPECT_EQ(user().userSetting.size(), 3u);
        EXPECT_EQ(SavedRecord()->userId, c.chosenId);
    }
}

TEST_F(RecordTest, NewsMarkersRoundTripThroughTheirText) {
    UserInfoHandler::AddNews("NewUser", "1");
    EXPECT_EQ(user().collectF, ",NewUser:1");
    UserInfoHandler::AddNews("NewUser", "2");  // an existing key stays as it is
    UserInfoHandler::AddNews("Tip", "a");
    EXPECT_EQ(user().news, (std::map<std::string, std::string>{{"NewUser", "1"}, {"Tip", "a"}}));

    // The text alone rebuilds the same table.
    UserInfo reloaded = *SavedRecord();
    // The news table is not in the file, so equality here means that loading rebuilt it from
    // collectF.
    EXPECT_EQ(reloaded.news, user().news);
    UserInfo_temp temp;
    temp.qxCollectF = user().collectF;
    EXPECT_EQ(UserInfo(temp).news, user().news);

    // Each entry is written with a comma in front of it, so removing the first one leaves ",Tip:a"
    // with its comma, and removing the last one leaves an empty text.
    UserInfoHandler::RemoveNews("NewUser");
    EXPECT_EQ(user().collectF, ",Tip:a");
    // With the file deleted, the saved record read below can only come from the next RemoveNews
    // call.
    fakes.files->Remove("/data/UserInfo.json");
    UserInfoHandler::RemoveNews("absent");  // unchanged, still saved
    EXPECT_EQ(user().collectF, ",Tip:a");
    EXPECT_EQ(SavedRecord()->collectF, ",Tip:a");

    UserInfoHandler::RemoveNews("Tip");
    EXPECT_EQ(user().collectF, "");
}

TEST_F(RecordTest, AlarmSettingIsMirroredInTheRecord) {
    // Nothing has been stored yet, so the three settings fall back to 1.
    UserInfoHandler::LoadUserSetting();
    EXPECT_EQ(user().userSetting,
              (std::map<std::string, int>{{"alarm", 1}, {"music", 1}, {"sound", 1}}));
    UserInfoHandler::SaveUserSetting("alarm", 0);
    UserInfoHandler::SaveUserSetting("music", 0);
    // Only the alarm has a copy in the record; it is written to the file as well as to the
    // preferences.
    EXPECT_EQ(user().alarm_on, 0);
    EXPECT_EQ(SavedRecord()->alarm_on, 0);
    EXPECT_EQ(fakes.preferences->values["alarm"], 0);
    EXPECT_EQ(fakes.preferences->values["music"], 0);

    // The preference already holds 0, so the value 5 survives only if SaveUserSetting skips a
    // setting that does not change.
    user().alarm_on = 5;  // unchanged setting: the record is left alone
    UserInfoHandler::SaveUserSetting("alarm", 0);
    EXPECT_EQ(user().alarm_on, 5);
}

}  // namespace

namespace {

TEST_F(RecordTest, ContentRecordsReadWhicheverRecordIsCurrent) {
    // Builds a schedule with a single place and points the current record at it; that record is
    // replaced below by one with position 2.
    SetCurrentPlace(GameConstant::TYPE_PLACE_QX, 3, 0);
    UserInfo other("other");
    other._nickname = "별";
    other.highScore = 777;
    other.currPlaceNum = 2;  // past the schedule's only place
    UserInfo::userInfo = std::make_unique<UserInfo>(other);

    MyProfile::BuildFromUserRecord("other");
    EXPECT_EQ(MyProfile::myProfile->nickName, "별");
    EXPECT_EQ(MyProfile::myProfile->highScore, 777);
    // Position 2 has no entry in the place list, so the lookup gives null, and the check for a
    // cleared place has to answer false without a place.
    EXPECT_EQ(TotalInfo::GetCurrPlaceInfo(), nullptr);
    EXPECT_FALSE(UserState::IsPlacePuzzleClear());
}

}  // namespace
