// Catalogue, inventory, mail, daily rewards, mission times and schedule lists.
#include <gmock/gmock.h>

#include "NetFixture.h"
#include "data/MailInfo.h"
#include "data/PlaceInfo.h"
#include "data/RewardInfo.h"
#include "data/UserInvenInfo.h"

namespace qx::testing {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// Drives the item, inventory, mail, reward, mission and place calls of `sam` against a scripted
// HTTP fake. A test first registers the answer for a method and path, then runs the routine, then
// looks at two sides: the requests recorded in `http->sent`, and the static holders such as
// `ItemInfoManager::iim` that the calls fill. Those holders and the request list live on through a
// test, so later steps build on earlier ones. Failures that reach the player are gathered in
// `errors`, along with a retry to call.
class ContentAndEconomyTest : public NetTest {
  protected:
    // The id also serves as upload and download number, so tests vary just id and type.
    static json Item(int id, int type) {
        return {{"qxItemNo", id},      {"qxItemType", type}, {"qxItemName", "아이템"},
                {"qxItemAmount", 100}, {"qxUploadNo", id},   {"qxDownloadNo", id}};
    }
    // `expiry` is written as "2099-01-01 00:00:00"; whether it lies in the past decides if loading
    // deletes the mail.
    static json Mail(int id, const std::string& expiry) {
        return {{"qxMailNo", id},      {"qxItemNo", 4},          {"qxItemCnt", 10},
                {"qxItemTxt", "선물"}, {"qxMailReceiveYn", "N"}, {"qxMailExpDate", expiry}};
    }
    // Keeps the mailbox order, so `ElementsAre` checks order as well as content. `mim` must be
    // loaded first, since it is dereferenced unchecked.
    std::vector<int> MailIds() const {
        std::vector<int> ids;
        for (const auto& mail : MailInfoManager::mim->mails) ids.push_back(mail->mailId);
        return ids;
    }
};

TEST_F(ContentAndEconomyTest, FailedCatalogueFallsBackToTheBuiltInItems) {
    http->Fail("GET", "v1/qx/item-info", platform::HttpResult::ConnectionError);
    Run(sam->GetItemInfo());
    ASSERT_TRUE(ItemInfoManager::iim);
    // The fallback fills the catalogue, yet the flag stays false: built-in items are usable but
    // not confirmed.
    EXPECT_EQ(ItemInfoManager::iim->items.size(), 5u);
    EXPECT_FALSE(sam->isDataIntegrity_itemInfo);
    // Five items are more than the three of an unfinished catalogue: no retry.
    Run(sam->CheckIntegrity_itemInfo());
    // The one request counted is the failed download above. The check itself sends nothing and
    // simply sets the flag.
    EXPECT_EQ(http->CountSent("v1/qx/item-info"), 1);
    EXPECT_TRUE(sam->isDataIntegrity_itemInfo);

    http->Answer("GET", "v1/qx/item-info", Answer(json::array({Item(1, 0), Item(3, 2)})));
    Run(sam->GetItemInfo());
    // A good download replaces the catalogue instead of merging into it: two items remain, not
    // five plus two.
    EXPECT_EQ(ItemInfoManager::iim->items.size(), 2u);
    EXPECT_TRUE(sam->isDataIntegrity_itemInfo);
}

TEST_F(ContentAndEconomyTest, IntegrityCheckRetriesOnlyACatalogueOfThreeItems) {
    struct Case {
        std::vector<int> itemIds;
        int downloads;
        bool confirmedAfter;
    };
    // Three items cause a download, which fails here and leaves the flag false. Five or two items
    // cause none and are confirmed at once, so the trigger is exactly three, not "three or fewer".
    for (const auto& [itemIds, downloads, confirmedAfter] :
         {Case{{1, 3, 4}, 1, false}, Case{{1, 3, 4, 8005, 8007}, 0, true}, Case{{1, 3}, 0, true}}) {
        json items = json::array();
        for (int id : itemIds) items.push_back(Item(id, 0));
        // Installs the catalogue directly instead of downloading it, so the requests counted below
        // come from the check alone.
        ItemInfoManager::iim =
            std::make_shared<ItemInfoManager>(*ItemInfoManager::FromJsonText(Answer(items)));
        // The second case ends with true, which would let the third pass without the check doing
        // anything.
        sam->isDataIntegrity_itemInfo = false;
        http->Fail("GET", "v1/qx/item-info", platform::HttpResult::ConnectionError);
        // Sent requests pile up over the cases: the first leaves the count at 1, so the later ones
        // must compare differences to see 0.
        const int before = http->CountSent("v1/qx/item-info");

        Run(sam->CheckIntegrity_itemInfo());
        EXPECT_EQ(http->CountSent("v1/qx/item-info") - before, downloads)
            << itemIds.size() << " items";
        EXPECT_EQ(sam->isDataIntegrity_itemInfo, confirmedAfter) << itemIds.size() << " items";
    }
}

TEST_F(ContentAndEconomyTest, FailedInventoryFallsBackToTheBuiltInOne) {
    http->Fail("GET", "v1/qx/user-inven", platform::HttpResult::ProtocolError, 500);
    Run(sam->GetUserInven());
    ASSERT_TRUE(UserInvenInfo::userInvenInfo);
    EXPECT_TRUE(UserInvenInfo::hasItem(8005));
    EXPECT_TRUE(UserInvenInfo::hasItem(8007));
}

TEST_F(ContentAndEconomyTest, ExpiredMailIsDeletedOnTheServerWhileLoading) {
    // Mail 2 and 3 have expired; the server refuses to delete mail 2.
    http->Answer("GET", "v1/qx/mail",
                 Answer(json::array({Mail(1, "2099-01-01 00:00:00"), Mail(2, "2020-01-01 00:00:00"),
                                     Mail(3, "2020-06-01 00:00:00")})));
    // The answer depends on the mail number in the query: 2 is refused with 404, other numbers
    // succeed.
    http->On("POST", "v1/qx/mail/delete", [](const platform::HttpRequest& request) {
        if (platform::FakeHttpClient::QueryValue(request.url, "mailNo") == "2") {
            platform::HttpResponse refused;
            refused.result = platform::HttpResult::ProtocolError;
            refused.status = 404;
            return refused;
        }
        return platform::FakeHttpClient::Ok(Answer("1"));
    });
    Run(sam->GetMailInfo());

    std::vector<std::string> deleted;
    for (const auto& request : SentTo("v1/qx/mail/delete")) {
        deleted.push_back(platform::FakeHttpClient::QueryValue(request.url, "mailNo"));
    }
    // Going backwards lets an entry be removed without shifting those still to be visited. Mail 1
    // is valid until 2099 and is not asked about.
    EXPECT_THAT(deleted, ElementsAre("3", "2"));  // from the last to the first
    // A mail leaves the local list once the server has agreed. Mail 2 was refused and stays,
    // although expired; mail 3 is gone.
    EXPECT_THAT(MailIds(), ElementsAre(1, 2));
}

TEST_F(ContentAndEconomyTest, FailedMailListLeavesAnEmptyMailbox) {
    http->Fail("GET", "v1/qx/mail", platform::HttpResult::ConnectionError);
    Run(sam->GetMailInfo());
    // The manager must exist even after a failure, because readers such as `MailIds` dereference
    // it.
    ASSERT_TRUE(MailInfoManager::mim);
    EXPECT_TRUE(MailInfoManager::mim->mails.empty());
}

TEST_F(ContentAndEconomyTest, DailyRewardTableAsksDayByDay) {
    // One handler serves all days: the count is ten times the day, so day 7 gives 70, and day 4
    // fails to leave a gap in the middle.
    http->On("GET", "v1/qx/daily-reward-info", [](const platform::HttpRequest& request) {
        const int day = std::stoi(platform::FakeHttpClient::QueryValue(request.url, "daily"));
        if (day == 4) {
            platform::HttpResponse failed;
            failed.result = platform::HttpResult::ConnectionError;
            return failed;
        }
        return platform::FakeHttpClient::Ok(
            Answer({{"qxDay", day}, {"qxItemNo", 4}, {"qxItemCnt", day * 10}}));
    });
    Run(sam->GetDailyRewardInfo(7));

    // The failure on day 4 does not end the loop: days 5 to 7 are still requested, giving seven
    // requests but six stored rewards.
    EXPECT_EQ(SentTo("v1/qx/daily-reward-info").size(), 7u);
    ASSERT_TRUE(DailyRewardInfoManager::drm);
    EXPECT_EQ(DailyRewardInfoManager::drm->missions.size(), 6u);
    EXPECT_FALSE(DailyRewardInfoManager::drm->GetDayReward(4));
    // Rewards are found by day, not by position: day 7 is the sixth entry stored and still gives
    // 70.
    EXPECT_EQ(DailyRewardInfoManager::drm->GetDayReward(7)->rewardCount, 70);
}

TEST_F(ContentAndEconomyTest, MissionTimeOfAnUnsupportedTypeSendsNothing) {
    Run(sam->UpdateUserMissionTime(4));
    Run(sam->UpdateUserMissionTime(6));
    Run(sam->UpdateUserMissionTime(-1));
    EXPECT_TRUE(http->sent.empty());
}

TEST_F(ContentAndEconomyTest, MissionTimeKeysAndTheRetryOnAnUnstoredUpdate) {
    UserInfo::SetCurrent(UserInfo("user-1"));
    // This record counts as an update that was not stored, although the request succeeds. The
    // answer stays in force for all three calls, so each reports an error.
    http->Answer("POST", "v1/qx/mission-time/update", Answer(UserRecord("")));
    Run(sam->UpdateUserMissionTime(0));
    Run(sam->UpdateUserMissionTime(1));
    Run(sam->UpdateRankTicketTime());

    auto sent = SentTo("v1/qx/mission-time/update");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(json::parse(sent[0].body).contains("qxKakaotalkShareTime"));
    EXPECT_TRUE(json::parse(sent[1].body).contains("qxBrowsingTime"));
    const auto rank = json::parse(sent[2].body);
    EXPECT_EQ(rank["qxUserId"], "user-1");
    EXPECT_EQ(rank["qxRankTicketTime"], "2024-01-01T09:00:00");  // the fake clock's local now

    ASSERT_EQ(errors.size(), 3u);
    // Errors line up with the calls, so index 1 belongs to type 1. Its retry must send
    // `qxBrowsingTime` again, not the key of the latest call.
    EXPECT_EQ(errors[1].type, 2);
    ASSERT_TRUE(errors[1].retry);
    http->Answer("POST", "v1/qx/mission-time/update", Answer(UserRecord("user-1")));
    errors[1].retry();
    // The retry starts a routine and returns, so frames have to pass before its request and answer
    // are through.
    for (int frame = 0; frame < 5; ++frame) Step();
    // `sent` is a copy and has to be fetched again to show the new request.
    sent = SentTo("v1/qx/mission-time/update");
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_TRUE(json::parse(sent[3].body).contains("qxBrowsingTime"));
    EXPECT_EQ(errors.size(), 3u);

    Run(sam->UpdateUserMissionTime(2));
    Run(sam->UpdateUserMissionTime(3));
    sent = SentTo("v1/qx/mission-time/update");
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_TRUE(json::parse(sent[4].body).contains("qxPurchaseTime"));
    EXPECT_TRUE(json::parse(sent[5].body).contains("qxInstallRewardTime"));
}

TEST_F(ContentAndEconomyTest, PlaceListIsKeptWithItsScheduleNumber) {
    http->Answer("GET", "v1/qx/place-info",
                 Answer(json::array({{{"qx_place_no", 11},
                                      {"qx_place_type", 1},
                                      {"qx_place_name", "숲"},
                                      {"qx_puzzles", "1,2"}}})));
    Run(sam->GetPlaceInfo_currSchedule(3));

    EXPECT_EQ(platform::FakeHttpClient::QueryValue(http->sent[0].url, "SchedularNo"), "3");
    ASSERT_TRUE(PlaceInfoManager::pm);
    EXPECT_EQ(PlaceInfoManager::pm->scheduleNo, 3);
    auto saved = fakes.files->ReadFile(GameConstant::path_placeInfo());
    ASSERT_TRUE(saved);
    // The schedule number is an int in memory but a string in the saved file; code reading the
    // file has to expect "3", not 3.
    EXPECT_EQ(json::parse(*saved)["scheduleNo"], "3");
}

TEST_F(ContentAndEconomyTest, QueriesCarryTheirValuesUrlEncoded) {
    // Unencoded, this id would split the query into `userId=user` and a second parameter `1=2`.
    UserInfo::SetCurrent(UserInfo("user&1=2"));
    MailInfo mail;
    mail.mailId = 9;
    Run(sam->ReceiveMail(mail));
    Run(sam->DoInviteMission("friend token+1"));

    const auto& receive = http->sent.at(0).url;
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(receive, "userId"), "user&1=2");
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(receive, "mailNo"), "9");
    // A bare plus sign in a query is commonly read as a space, so both characters must be encoded
    // to come back distinct.
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(http->sent.at(1).url, "inviteeToken"),
              "friend token+1");
}

}  // namespace
}  // namespace qx::testing
