#include <gtest/gtest.h>

#include "game/InputError.h"
#include "game/UserRecord.h"

namespace qxs {
namespace {

using nlohmann::json;

TEST(UserRecord, KeepsClientMembersInStoredForm) {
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
    json stored = user::WritableMembers(body);
    EXPECT_EQ(stored["qxHeartCnt"], 4);
    EXPECT_EQ(stored["qxFever"], 1);
    EXPECT_EQ(stored["qxOpenedPlaceNum"], 2);
    EXPECT_EQ(stored["qxNickName"], "따옴표\"와\\");
    // Server-owned members never come from the client.
    for (const char* key : {"qxUserId", "qxCloudId", "qxHighScore", "qxAccumDate", "somethingElse"})
        EXPECT_FALSE(stored.contains(key)) << key;
}

TEST(UserRecord, RefusesWrongTypesRangesAndLengths) {
    const json cases[] = {
        {{"qxHeartCnt", "five"}},
        {{"qxHeartCnt", 1.5}},
        {{"qxHeartCnt", -1}},
        {{"qxHeartCnt", 4294967296LL}},
        {{"qxFever", 2}},
        {{"qxFailCount", 6}},
        {{"qxNickName", 12}},
        {{"qxNickName", std::string(21, 'a')}},
        {{"qxNickName", "tab\there"}},
        {{"qxHeartCoolTime", "yesterday"}},
        {{"qxSolvedWork", json::array()}},
    };
    for (const auto& body : cases)
        EXPECT_THROW(user::WritableMembers(body), InputError) << body.dump();
    EXPECT_THROW(user::WritableMembers(json::array()), InputError);
}

TEST(UserRecord, DownloadShowsServerStateTheWayTheClientReadsIt) {
    user::ServerOwned owned;
    owned.userId = "someone_QX";
    owned.receivedToday = true;
    owned.accumDate = 3;
    json record = user::Download(user::NewRecord(0), owned);
    EXPECT_EQ(record["qxReceivedDailyReward"], "N");  // "N" is "taken" to the client
    EXPECT_EQ(record["qxAccumDate"], 3);
    EXPECT_EQ(record["qxFever"], "0");
    EXPECT_EQ(record["qxHeartCnt"], 5);
    EXPECT_EQ(user::Unknown()["qxUserId"], "");
}

}  // namespace
}  // namespace qxs
