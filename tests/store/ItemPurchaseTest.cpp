// The purchase of a store item against a scripted server: the grant comes
// first, the coins go only once it is confirmed.
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "data/UserInvenInfo.h"
#include "data/user/UserInfo.h"
#include "store/ItemPurchase.h"

namespace qx {
namespace {

using nlohmann::json;

// Each test starts with a fresh user and an inventory that holds item 8007 alone, while the skin
// on sale is item 8008 at 2000 coins. The user and inventory are statics, so the constructor
// replaces both to keep one test's purchase out of the next.
class ItemPurchaseTest : public testing::NetTest {
  protected:
    ItemPurchaseTest() {
        UserInfo::userInfo = std::make_unique<UserInfo>();
        UserInfo::userInfo->userId = "buyer";
        UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(
            *UserInvenInfo::FromJsonText(Answer(json::array({Owned(8007, 4, "Y")}))));
        skin.itemId = 8008;
        skin.type = 4;
        skin.cost = 2000;
        // The upload is answered here for all the tests. The grant is left to each test, because
        // its answer is what they vary.
        http->Answer("POST", "v1/qx/save-user-info", Answer(UserRecord("buyer")));
    }
    static json Owned(int item, int type, const char* equipped) {
        return {{"qxItemNo", item}, {"qxItemType", type}, {"qxItemGetDate", "2026-12-01T00:00:00"},
                {"qxItemUseYn", equipped}};
    }
    // Sets the balance, runs the purchase to its end and returns the outcome it wrote through the
    // shared pointer. Pending is only the starting value, so a purchase that finished without an
    // outcome would match none of the expected results.
    PurchaseResult Buy(int coins) {
        UserInfo::userInfo->coinNum = coins;
        auto result = std::make_shared<PurchaseResult>(PurchaseResult::Pending);
        Run(BuyItemForCoins(skin, result));
        return *result;
    }
    int coins() const { return UserInfo::userInfo->coinNum; }

    ItemInfo skin;
};

TEST_F(ItemPurchaseTest, AConfirmedGrantTakesTheCoinsOnceAndThenUploads) {
    http->Answer("POST", "v1/qx/user-inven/new-item",
                 Answer(json::array({Owned(8007, 4, "Y"), Owned(8008, 4, "N")})));
    EXPECT_EQ(Buy(2000), PurchaseResult::Bought);  // exactly the price
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(UserInvenInfo::hasItem(8008));
    // A fatal check, because the lines below index the first two requests.
    ASSERT_EQ(http->sent.size(), 2u);
    EXPECT_EQ(platform::FakeHttpClient::PathOf(http->sent[0].url), "v1/qx/user-inven/new-item");
    EXPECT_EQ(platform::FakeHttpClient::QueryValue(http->sent[0].url, "itemNo"), "8008");
    EXPECT_EQ(platform::FakeHttpClient::PathOf(http->sent[1].url), "v1/qx/save-user-info");
    // The uploaded balance is the one after payment, 2000 - 2000 = 0, so the coins must be taken
    // before the body is built.
    EXPECT_EQ(json::parse(http->sent[1].body)["qxTicketCnt"], 0);
}

TEST_F(ItemPurchaseTest, AGrantThatFailsOrLeavesTheItemOutKeepsTheCoins) {
    struct Case {
        const char* name;
        std::function<void(platform::FakeHttpClient&)> serve;
    } cases[] = {
        {"no answer",
         [](platform::FakeHttpClient& h) {
             h.Fail("POST", "v1/qx/user-inven/new-item", platform::HttpResult::ConnectionError);
         }},
        {"refused",
         [](platform::FakeHttpClient& h) {
             h.Fail("POST", "v1/qx/user-inven/new-item", platform::HttpResult::ProtocolError, 500);
         }},
        {"answered without the item",
         [](platform::FakeHttpClient& h) {
             h.Answer("POST", "v1/qx/user-inven/new-item", Answer(json::array({Owned(8007, 4, "Y")})));
         }},
        {"unreadable inventory",
         [](platform::FakeHttpClient& h) {
             h.Answer("POST", "v1/qx/user-inven/new-item", "not json");
         }},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so the request list is emptied to count each case's uploads
        // alone.
        http->sent.clear();
        c.serve(*http);
        EXPECT_EQ(Buy(2500), PurchaseResult::GrantFailed) << c.name;
        // Coins taken too early would show here as 2500 - 2000 = 500.
        EXPECT_EQ(coins(), 2500) << c.name;
        EXPECT_FALSE(UserInvenInfo::hasItem(8008)) << c.name;
        EXPECT_EQ(http->CountSent("v1/qx/save-user-info"), 0) << c.name;
    }
}

TEST_F(ItemPurchaseTest, TooFewCoinsAsksNothingOfTheServer) {
    // One coin short of the price, the closest balance that must be refused.
    EXPECT_EQ(Buy(1999), PurchaseResult::NotEnoughCoins);
    EXPECT_EQ(coins(), 1999);
    EXPECT_TRUE(http->sent.empty());
}

}  // namespace
}  // namespace qx
