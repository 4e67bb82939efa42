/*
 * Checks the conversion of user records between the client's JSON and the stored form, calling the
 * functions directly without a server. WritableMembers splits an upload into members to store and
 * names of refused ones, so one bad value does not cost the player the rest. Download goes the
 * other way, joining a stored record with the state the server owns. IsCleanName judges names by
 * themselves.
 */
#include <gtest/gtest.h>

#include "game/InputError.h"
#include "game/UserRecord.h"

namespace qxs {
namespace {

using nlohmann::json;

TEST(UserRecord, KeepsClientMembersInStoredForm) {
    // Numbers may arrive as strings and are stored as numbers, and qxOpendPlaceNum is stored under
    // the name qxOpenedPlaceNum.
    json body = {{"qxUserId", "someone_QX"},
                 {"qxHeartCnt", "4"},
                 {"qxFever", "1"},
                 {"qxOpendPlaceNum", 2},
                 {"qxNickName", "따옴표\"와\\"},
                 {"qxHeartCoolTime", "2024-03-05T14:07:09"},
                 {"qxCloudId", "stolenid"},
                 {"qxHighScore", 999999},
                 {"qxAccumDate", 7},
                 {"somethingElse", 1}};
    json stored = user::WritableMembers(body).stored;
    EXPECT_EQ(stored["qxHeartCnt"], 4);
    EXPECT_EQ(stored["qxFever"], 1);
    EXPECT_EQ(stored["qxOpenedPlaceNum"], 2);
    EXPECT_EQ(stored["qxNickName"], "따옴표\"와\\");
    // Server-owned members never come from the client.
    for (const char* key : {"qxUserId", "qxCloudId", "qxHighScore", "qxAccumDate", "somethingElse"})
        EXPECT_FALSE(stored.contains(key)) << key;
}

TEST(UserRecord, RefusesOnlyTheMembersThatAreWrong) {
    // One wrong member per body: wrong type, fraction, out of range or unreadable time. 4294967296
    // is 2^32, one more than 32 unsigned bits hold.
    const json bad[] = {
        {{"qxHeartCnt", "five"}},
        {{"qxHeartCnt", 1.5}},
        {{"qxHeartCnt", -1}},
        {{"qxHeartCnt", 4294967296LL}},
        {{"qxFever", 2}},
        {{"qxFailCount", 6}},
        {{"qxLastWorkIdx", -2}},
        {{"qxNickName", 12}},
        {{"qxHeartCoolTime", "yesterday"}},
        {{"qxSolvedWork", json::array()}},
    };
    for (json body : bad) {
        // Read while the wrong member is still the only one; the good member added next must
        // survive its refusal.
        const std::string key = body.begin().key();
        body["qxTicketCnt"] = 77;
        const user::Members members = user::WritableMembers(body);
        EXPECT_EQ(members.refused, std::vector<std::string>{key}) << body.dump();
        EXPECT_FALSE(members.stored.contains(key)) << body.dump();
        EXPECT_EQ(members.stored["qxTicketCnt"], 77) << body.dump();
    }
    // What the client may hold after a download with qxNextWorkIdx 0.
    EXPECT_TRUE(user::WritableMembers({{"qxLastWorkIdx", -1}}).refused.empty());
    // A body that is not an object has no members to refuse one by one, so the whole call fails.
    EXPECT_THROW(user::WritableMembers(json::array()), InputError);
}

TEST(UserRecord, NamesMayBeLongerThanTheGamesOwnButNeverHideOrReorderText) {
    struct Case {
        const char* what;
        std::string name;
        bool clean;
    };
    // The refused rows are one name that is too long, characters that are invisible or change the
    // layout, and one sequence lacking its third byte. The joiner's literal is split because "b"
    // would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"Hangul", "블록퍼즐왕", true},
        {"21 letters", std::string(21, 'a'), true},
        {"a hosting page's 30-letter name", std::string(30, 'b'), true},
        {"32 Hangul syllables", [] {
             // 32 syllables take 96 bytes in UTF-8, yet pass where 33 one-byte letters fail: the
             // limit counts characters, not bytes.
             std::string s;
             for (int i = 0; i < 32; ++i) s += "가";
             return s;
         }(), true},
        {"33 letters", std::string(33, 'c'), false},
        {"a line feed", "two\nlines", false},
        {"a tab", "tab\there", false},
        {"a C1 control", "next\xC2\x85line", false},
        {"a right-to-left override", "abc\xE2\x80\xAEgpj.exe", false},
        {"a bidirectional isolate", "x\xE2\x81\xA6y", false},
        {"a zero-width space", "zero\xE2\x80\x8Bwidth", false},
        {"a zero-width joiner", "a\xE2\x80\x8D" "b", false},
        {"a byte order mark", "\xEF\xBB\xBFname", false},
        {"a cut-off sequence", "cut\xEA\xB0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(user::IsCleanName(c.name), c.clean) << c.what;
}

TEST(UserRecord, DownloadShowsServerStateTheWayTheClientReadsIt) {
    user::ServerOwned owned;
    owned.userId = "someone_QX";
    owned.receivedToday = true;
    owned.accumDate = 3;
    // Values missing from owned come from the new record, such as the 5 hearts. Fever goes out as
    // the string "0", although an upload stores it as a number.
    json record = user::Download(user::NewRecord(0), owned);
    EXPECT_EQ(record["qxReceivedDailyReward"], "N");  // "N" is "taken" to the client
    EXPECT_EQ(record["qxAccumDate"], 3);
    EXPECT_EQ(record["qxFever"], "0");
    EXPECT_EQ(record["qxHeartCnt"], 5);
    // An unknown user is answered with an empty id; a missing member would not compare equal.
    EXPECT_EQ(user::Unknown()["qxUserId"], "");
}

}  // namespace
}  // namespace qxs
