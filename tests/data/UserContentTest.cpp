/*
 * Checks how server answers become the user's content: catalogue, inventory, mail, rewards,
 * coupons, rankings, mission times and game info. A test typically wraps JSON with Answer, passes
 * it to a FromJsonText function and inspects the result. Several classes keep their current
 * instance in a static pointer that other classes read, so a test has to fill those pointers
 * before it calls code that depends on them. The fixture empties the managers before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "core/Log.h"
#include "data/GameInfo.h"
#include "data/ItemInfo.h"
#include "data/LocalDataHandler.h"
#include "data/MailInfo.h"
#include "data/MissionInfo.h"
#include "data/RankInfo.h"
#include "data/RewardInfo.h"
#include "data/UserInvenInfo.h"
#include "data/UserLink.h"

using namespace qx;
using json = nlohmann::json;
using qx::testing::ContentTest;

namespace {

// Builds the raw record that ItemInfo is constructed from, so item rules can be tested without
// JSON. The cost goes into qxItemAmount.
ItemInfo_temp Item(int id, int type, std::string name = "", std::string exp = "", int cost = 0) {
    ItemInfo_temp temp;
    temp.qxItemNo = id;
    temp.qxItemType = type;
    temp.qxItemName = std::move(name);
    temp.qxItemExp = std::move(exp);
    temp.qxItemAmount = cost;
    return temp;
}

class UserContentTest : public ContentTest {
  protected:
    void LoadBuiltInCatalogue() {
        // The parse result is dereferenced at once, so the built-in text has to parse. The copy
        // becomes the shared catalogue that lookups by item id go through.
        ItemInfoManager::iim = std::make_shared<ItemInfoManager>(
            *ItemInfoManager::FromJsonText(GameConstant::DEFAULT_ITEMINFO_JSON));
    }
};

TEST_F(UserContentTest, BuiltInCatalogueReadsNumbersFromTextsAndNumbers) {
    LoadBuiltInCatalogue();
    const auto& items = ItemInfoManager::iim->items;
    ASSERT_EQ(items.size(), 5u);
    auto skin = ItemInfoManager::iim->GetItemInfo(8007);
    EXPECT_EQ(skin->type, GameConstant::ITEM_TYPE_BLOCKSKIN);
    EXPECT_EQ(skin->downloadNo, 10000);
    EXPECT_EQ(skin->uploadNum, 103);
    EXPECT_EQ(ItemInfoManager::iim->GetItemInfo(3)->cost, -1);
    EXPECT_FALSE(ItemInfoManager::iim->IsIncomplete());
    // Unknown ids fall back to item 1 and the default profile picture.
    EXPECT_EQ(ItemInfoManager::iim->GetItemInfo(424242)->itemId, 1);
    EXPECT_EQ(ItemInfoManager::iim->GetItemSprite(424242)->resourcePath, "Item/Profile/001");
}

TEST_F(UserContentTest, CatalogueOfTheThreeDefaultItemsIsIncompleteAndDuplicatesAreSkipped) {
    std::vector<std::string> logged;
    // The sink captures the local vector by reference, so the previous sink is put back before the
    // first ASSERT, which could leave the test early and keep a dangling reference installed.
    auto previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    // Ids 1, 3 and 4 alone count as incomplete. The second entry with id 1 is logged and dropped,
    // so the name stays "a". The quoted "4" is accepted as a number.
    auto catalogue = ItemInfoManager::FromJsonText(
        Answer(json::array({{{"qxItemNo", 1}, {"qxItemName", "a"}},
                            {{"qxItemNo", 3}},
                            {{"qxItemNo", "4"}},
                            {{"qxItemNo", 1}, {"qxItemName", "again"}}})));
    engine::Log::SetSink(previous);
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->IsIncomplete());
    EXPECT_EQ(catalogue->GetItemInfo(1)->_name, "a");
    EXPECT_EQ(logged, (std::vector<std::string>{"아이템 삽입 실패 : 1"}));
    // An unreadable item number fails the whole catalogue, whereas a mail with a broken number is
    // only skipped.
    EXPECT_FALSE(ItemInfoManager::FromJsonText(Answer(json::array({{{"qxItemNo", "x1"}}}))));
}

TEST_F(UserContentTest, ItemPicturesNamesAndTexts) {
    // The path depends on type and id. Type 0 pads the id to three digits, so 7 gives 007. Type 5
    // does not settle the folder by itself: 8005 and 8021 lead to backgrounds, but 8008 leads to
    // the plain Item folder.
    const std::pair<ItemInfo_temp, const char*> pictures[] = {
        {Item(7, 0), "Item/Profile/007"},
        {Item(8005, 5), "03_Puzzle/Sprites/Background/Bg_00"},
        {Item(8021, 5), "03_Puzzle/Sprites/Background/Bg_8021"},
        {Item(8008, 5), "Item/8008"},
        {Item(501, 6), "Item/501"},
    };
    for (const auto& [temp, path] : pictures) {
        EXPECT_EQ(ItemInfo(temp).sprite->resourcePath, path) << temp.qxItemNo;
    }
    // The query has to be replaced before the item is built, because the constructor looks up the
    // picture. With Item/501 reported as absent, the sprite field stays empty and only GetSprite
    // supplies the basic picture.
    BuiltInPictures::SetExistsQuery([](const std::string& path) { return path != "Item/501"; });
    ItemInfo heart(Item(501, 6, "하트", "첫 줄\\n둘째 줄", 10));
    EXPECT_FALSE(heart.sprite);
    EXPECT_FALSE(heart.IsReady());
    EXPECT_EQ(heart.GetSprite()->resourcePath, "Item/Profile_basic");
    // The source literal holds a backslash followed by the letter n, two characters, which the
    // constructor turns into a real line break.
    EXPECT_EQ(heart.explanation, "첫 줄\n둘째 줄");
    EXPECT_TRUE(ItemInfo(Item(501, 1)).IsReady());  // type 1 needs no picture
    EXPECT_TRUE(ItemInfo(Item(701, 8)).IsPaidType());

    // The name is chosen when name() is called, so one object answers in both languages. Korean
    // uses the catalogue text. In English item 8021 has a name of its own, while item 501 gives an
    // empty string.
    ItemInfo space(Item(8021, 5, "우주"));
    Localization::SelectForDeviceLanguage("ko");
    EXPECT_EQ(space.name(), "우주");
    Localization::SelectForDeviceLanguage("en");
    EXPECT_EQ(space.name(), "Space");
    EXPECT_EQ(heart.name(), "");
}

TEST_F(UserContentTest, InventoryEquipsByCatalogueType) {
    LoadBuiltInCatalogue();
    // Equipping a profile picture also writes its id to the user's profile, so a profile has to
    // exist first.
    MyProfile::myProfile = std::make_shared<UserProfile>();
    auto inventory = UserInvenInfo::FromJsonText(GameConstant::DEFAULT_INVEN_JSON);
    ASSERT_TRUE(inventory);
    // The inventory is published before it is changed, because the static hasItem reads the shared
    // instance. The reference inv points at that same object.
    UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(*inventory);
    auto& inv = *UserInvenInfo::userInvenInfo;
    EXPECT_EQ(inv.userItems.size(), 3u);
    // Item 1 has no type in the inventory; the catalogue says profile picture.
    ASSERT_TRUE(inv.currEquipItems.count(GameConstant::ITEM_TYPE_PROFILE));
    EXPECT_EQ(inv.currEquipItems[GameConstant::ITEM_TYPE_BLOCKSKIN]->itemId, 8007);
    EXPECT_EQ(DataProcesser::Get_serverTime_fromDateTime(inv.userItems[0]->getDate),
              "2024-01-13T17:15:10");

    // The arguments are the type and then the item id. Item 2 is not owned yet, so item 1 stays
    // equipped.
    inv.Equip(0, 2);  // not owned: nothing happens
    EXPECT_EQ(inv.currEquipItems[0]->itemId, 1);
    // Adding an item makes it owned but does not equip it.
    inv.AddNewItem(0, 2, 0);
    EXPECT_TRUE(UserInvenInfo::hasItem(2));
    EXPECT_FALSE(inv.dic_userItem[2]->equip);
    // One item is equipped per type, so putting on item 2 clears the flag of item 1. The flags,
    // currEquipItems and the profile's picture id have to change together.
    inv.Equip(0, 2);
    EXPECT_TRUE(inv.dic_userItem[2]->equip);
    EXPECT_FALSE(inv.dic_userItem[1]->equip);
    EXPECT_EQ(inv.currEquipItems[0]->itemId, 2);
    EXPECT_EQ(MyProfile::myProfile->id_profileItem, 2);

    // An answer without data gives an empty inventory, not a null result.
    EXPECT_TRUE(UserInvenInfo::FromJsonText("{\"resultCode\":\"0\"}")->userItems.empty());
    // This releases the inventory, so inv must not be used below. Without an inventory, hasItem
    // answers false.
    UserInvenInfo::userInvenInfo.reset();
    EXPECT_FALSE(UserInvenInfo::hasItem(2));
}

TEST_F(UserContentTest, MailSkipsBrokenOnesAndRenamesTheWeeklyRankingForEnglish) {
    // Expiry is judged against the current time, so the clock is set a week before the first mail
    // runs out.
    SetLocalNow("2024-03-01T12:00:00");
    Localization::SelectForDeviceLanguage("en");
    // Of the four entries two survive: the unreadable number and the plain string are skipped
    // without failing the answer. The weekly ranking title is replaced in English, while the other
    // Korean title is kept as sent.
    auto mail = MailInfoManager::FromJsonText(Answer(json::array({
        {{"qxMailNo", 1},
         {"qxItemNo", 4},
         {"qxItemCnt", "50"},
         {"qxItemTxt", "주간 랭킹"},
         {"qxMailReceiveYn", "N"},
         {"qxMailExpDate", "2024-03-08 00:00:00"}},
        {{"qxMailNo", "broken"}},
        {{"qxMailNo", 3}, {"qxItemTxt", "선물"}, {"qxMailReceiveYn", "Y"}, {"qxMailExpDate", ""}},
        "not a mail",
    })));
    ASSERT_TRUE(mail);
    ASSERT_EQ(mail->mails.size(), 2u);
    EXPECT_EQ(mail->mails[0]->title, "Ranking Rewards");
    EXPECT_EQ(mail->mails[0]->itemNum, 50);
    EXPECT_FALSE(mail->mails[0]->expired());
    EXPECT_EQ(mail->mails[1]->title, "선물");
    EXPECT_TRUE(mail->mails[1]->expired());  // unreadable expiry: long ago
    // Only the first mail counts as unread here, since the second is marked "Y" and has also
    // expired. Marking the first as received therefore turns the answer to false.
    EXPECT_TRUE(mail->HaveUnreadMail());
    mail->mails[0]->receive = true;
    EXPECT_FALSE(mail->HaveUnreadMail());
}

TEST_F(UserContentTest, RankingRewardsAndCoupons) {
    // Rewards are grouped by ranking in the order they arrive. The number 1 and the text "1" are
    // the same key, so rank 1 holds two rewards.
    auto rewards = RankRewardInfo::FromJsonText(Answer(json::array({
        {{"qxEventRanking", 1}, {"qxItemNo", 4}, {"qxItemCnt", 1000}},
        {{"qxEventRanking", "1"}, {"qxItemNo", 5}, {"qxItemCnt", 3}},
        {{"qxEventRanking", 2}, {"qxItemNo", 4}, {"qxItemCnt", 500}},
    })));
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->rankRewards[1].size(), 2u);
    // In this class itemNum holds the item number, 5, and not the count, 3. In a mail the field of
    // the same name holds the count.
    EXPECT_EQ(rewards->rankRewards[1][1].itemNum, 5);
    EXPECT_EQ(rewards->rankRewards[1][1].rewardName, "아이템");
    // An empty list and an answer with no data both give an object without rewards, so callers get
    // no null in these cases.
    EXPECT_TRUE(RankRewardInfo::FromJsonText(Answer(json::array()))->rankRewards.empty());
    EXPECT_TRUE(RankRewardInfo::FromJsonText("{}")->rankRewards.empty());

    auto coupons = UserCoupon::FromJsonText(Answer(json::array({
        {{"qxCouponNo", "AB12"}, {"qxCouponDiscount", "3000"}, {"qxCouponExpDate", ""}},
        {{"qxCouponNo", "CD34"}, {"qxCouponExpDate", "2024-05-01"}},
    })));
    ASSERT_TRUE(coupons);
    // An empty expiry date becomes a display text saying there is no time limit, while a given
    // date is shown unchanged.
    EXPECT_EQ((*coupons->userCoupon.Find("AB12"))->expireTime, "기간 제한 없음");
    EXPECT_EQ((*coupons->userCoupon.Find("AB12"))->discount, 3000);
    EXPECT_EQ((*coupons->userCoupon.Find("CD34"))->expireTime, "2024-05-01");
}

TEST_F(UserContentTest, RankingProfilesTakeTheirPictureAndTheUsersBest) {
    LoadBuiltInCatalogue();
    fakes.device->uniqueId = "me";
    // The value -1 shows that setHighScore was not called, since no score in these answers is
    // negative.
    int savedHighScore = -1;
    UserLink::setHighScore = [&](int score) { savedHighScore = score; };
    UserLink::nickname = [] { return std::string("나"); };

    // The text is a list of "id,name" entries separated by bars, and the result is the id of a
    // profile picture. Empty text, garbage and lists without such a picture fall back to 1.
    const std::pair<const char*, int> pictures[] = {
        {"8005,봄|1,강아지", 1}, {"8007,x|8005,y", 1}, {"", 1}, {"garbage", 1}, {"1,a", 1},
    };
    for (const auto& [text, expected] : pictures)
        EXPECT_EQ(UserProfile::GetProfileId(text), expected);
    // With item 12 in the catalogue as type 0, the same kind of list gives 12. Item 8005 is passed
    // over, and 12 wins over 1 because it comes first.
    ItemInfoManager::iim->items.Add(12, std::make_shared<ItemInfo>(Item(12, 0)));
    EXPECT_EQ(UserProfile::GetProfileId("8005,봄|12,x|1,y"), 12);

    // Parsing a ranking also updates this shared profile, so it has to exist beforehand.
    MyProfile::myProfile = std::make_shared<UserProfile>();
    // Parsing has side effects: the user's own entry sets the rank in MyProfile and passes the
    // best score to UserLink. The empty nickname is filled from UserLink, and "12,x" selects
    // picture 12.
    auto ranking = RankInfo::FromJsonText(Answer({
        {"topScore", json::array({{{"rank", 1},
                                   {"qxUserId", "other"},
                                   {"qxNickName", "일등"},
                                   {"qxHighScore", 9000}}})},
        {"myRanking",
         {{"rank", "5"},
          {"qxUserId", "me_QX"},
          {"qxNickName", ""},
          {"qxHighScore", "1200"},
          {"qxItemName", "12,x"}}},
    }));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->rank.size(), 1u);
    EXPECT_EQ(ranking->myProfile.nickName, "나");
    EXPECT_EQ(ranking->myProfile.id_profileItem, 12);
    EXPECT_EQ(MyProfile::myProfile->rank, 5);
    EXPECT_EQ(savedHighScore, 1200);

    // An answer without the user's own entry leaves the best score alone.
    savedHighScore = -1;
    ASSERT_TRUE(RankInfo::FromJsonText(Answer({{"topScore", json::array()}})));
    EXPECT_EQ(savedHighScore, -1);

    UserLink::highScore = [] { return 800; };
    // Without a ranking answer the profile is built from the local record: the score comes from
    // UserLink, the rank becomes -1 for unknown, and isRightData is false.
    MyProfile::BuildFromUserRecord("me_QX");
    EXPECT_EQ(MyProfile::myProfile->rank, -1);
    EXPECT_EQ(MyProfile::myProfile->highScore, 800);
    EXPECT_FALSE(MyProfile::isRightData);
}

class RankTicketTest : public UserContentTest {};

// The day is split at noon, and the time elapsed does not matter. From 11:00 to 13:00 is two hours
// but crosses noon, so a ticket is due; from 01:00 to 09:00 is eight hours within one half, so
// none is. Noon itself belongs to the second half.
TEST_F(RankTicketTest, OneTicketPerHalfDay) {
    struct Case {
        const char* now;
        const char* lastTicket;
        bool canGet;
    };
    const Case cases[] = {
        {"2024-03-05T09:00:00", "2024-03-04T23:00:00", true},
        {"2024-03-05T09:00:00", "2024-03-05T01:00:00", false},
        {"2024-03-05T13:00:00", "2024-03-05T11:00:00", true},
        {"2024-03-05T13:00:00", "2024-03-05T12:30:00", false},
        {"2024-03-05T12:00:00", "2024-03-05T12:00:00", false},
        {"2024-03-05T00:00:00", "", true},  // never taken
    };
    for (const auto& c : cases) {
        SetLocalNow(c.now);
        LastMissionTime::lmt = std::make_shared<LastMissionTime>(*LastMissionTime::FromJsonText(
            Answer({{"qxUserId", "me"}, {"qxRankTicketTime", c.lastTicket}})));
        EXPECT_EQ(LastMissionTime::CanGetRankTicket(), c.canGet) << c.now << " / " << c.lastTicket;
    }
    // The last case left the clock at midnight with no ticket ever taken, so one was available.
    // Recording the current time locally uses up this half day.
    LastMissionTime::UpdateRankTicketTime_local();
    EXPECT_FALSE(LastMissionTime::CanGetRankTicket());
    // Without a loaded record no ticket is offered, unlike a record whose ticket time is empty.
    LastMissionTime::lmt.reset();
    EXPECT_FALSE(LastMissionTime::CanGetRankTicket());
}

TEST_F(RankTicketTest, BrowsingMissionOncePerDay) {
    SetLocalNow("2024-03-05T09:00:00");
    // No record is loaded yet, and that means no available mission.
    EXPECT_FALSE(LastMissionTime::HaveAvailableMission());
    LastMissionTime::lmt = std::make_shared<LastMissionTime>(
        *LastMissionTime::FromJsonText(Answer({{"qxBrowsingTime", "2024-03-05 08:00:00"}})));
    // A field absent from the answer keeps the all-zero date text. That unset purchase time does
    // not make a mission available.
    EXPECT_EQ(LastMissionTime::lmt->s_PurchaseTime, "0000-00-00 00:00:00");
    EXPECT_FALSE(LastMissionTime::HaveAvailableMission());
    // The clock now reads 09:00 on the next day, 25 hours after the last browsing.
    fakes.clock->Advance(86400);
    EXPECT_TRUE(LastMissionTime::HaveAvailableMission());
}

TEST_F(UserContentTest, SmallRecords) {
    // Each day comes as a separate answer. The second one repeats day 1, written as text, and the
    // first is kept, so the reward is item 4 and not 5. The broken answer is skipped.
    auto days = DailyRewardInfoManager::FromDayAnswers(
        {Answer({{"qxDay", 1}, {"qxItemNo", 4}, {"qxItemCnt", 100}}),
         Answer({{"qxDay", "1"}, {"qxItemNo", 5}, {"qxItemCnt", 1}}), "broken",
         Answer({{"qxDay", 2}, {"qxItemNo", "501"}, {"qxItemCnt", 1}})});
    EXPECT_EQ(days.GetDayReward(1)->rewardNo, 4);
    EXPECT_EQ(days.GetDayReward(2)->rewardNo, 501);
    EXPECT_FALSE(days.GetDayReward(3));

    // Type 1 is Browsing. An unknown type and an entry without a type do not fail the whole
    // answer.
    auto missions = MissionInfoManager::FromJsonText(
        Answer(nlohmann::json::array({{{"qxMissionType", 1}, {"qxTitle", "구경하기"},
                                       {"qxExplanation", "둘러봐요"}, {"qxRewardItemNo", 4},
                                       {"qxRewardCount", 50}, {"qxButtonText", "가기"}},
                                      {{"qxMissionType", 42}, {"qxTitle", "x"}},
                                      {{"qxTitle", "no type"}}})));
    ASSERT_TRUE(missions);
    ASSERT_TRUE(missions->GetMissionData(MissionType::Browsing));
    EXPECT_EQ(missions->GetMissionData(MissionType::Browsing)->rewardCount, 50);
    EXPECT_FALSE(missions->GetMissionData(MissionType::Purchase));
    // Missing data gives a null result here, whereas RankRewardInfo returns an empty object.
    EXPECT_FALSE(MissionInfoManager::FromJsonText("{}"));

    // An advertisement with an empty number is rejected even though it has an address.
    EXPECT_FALSE(AdData::FromJsonText(Answer({{"qx_adv_no", ""}, {"qx_mall_url", "x"}})));
    EXPECT_EQ(AdData::FromJsonText(Answer({{"qx_adv_no", "7"}, {"qx_mall_url", "http://p"}}))->url,
              "http://p");
    EXPECT_EQ(ServerString::FromJsonText(Answer("2024-03-05T09:00:00"))->resultData,
              "2024-03-05T09:00:00");
}

TEST_F(UserContentTest, GameInfoRoundTripsThroughItsFile) {
    auto info = GameInfo::FromJsonText(Answer({{"gameInfoNo", "4"},
                                               {"gameVersion", "1.0.7"},
                                               {"gameStoreAd", "T"},
                                               {"gameAosVer", "1.2"}}));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->doStoreAd());
    EXPECT_EQ(info->noticeNum, 4);
    // The file holds the fields at its top level, without the answer envelope, so LoadJson has to
    // read that flat form. Field names must match between writing and reading, or values would be
    // lost on the next start.
    LocalDataHandler::SaveJson(GameConstant::path_gameInfo(), *info);
    auto saved = json::parse(*fakes.files->ReadFile("/data/GameInfo.json"));
    EXPECT_EQ(saved["gameVersion"], "1.0.7");
    auto loaded = LocalDataHandler::LoadJson<GameInfo>(GameConstant::path_gameInfo());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->gameAosVer, "1.2");
    EXPECT_EQ(loaded->noticeNum, 4);
}

}  // namespace
