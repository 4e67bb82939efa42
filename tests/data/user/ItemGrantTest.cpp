/*
 * Grants items and spends coins through UserInfoHandler and checks what becomes of the player's
 * record. GetItem picks its path by item type and id: a collectible goes into the inventory or is
 * turned into coins when already owned, a game item moves a counter or starts the fever, and
 * backgrounds and skins change nothing here. The fixture's constructor sets known counters and an
 * inventory, a test makes its calls, and then the record in memory, the event log and often the
 * saved file are compared. The log is compared whole, so an extra event fails a test just as a
 * missing one does.
 */
#include <gtest/gtest.h>

#include "UserTestFixture.h"

using namespace qx;
using qx::testing::UserTest;

namespace {

class ItemGrantTest : public UserTest {
  protected:
    // The base constructor has already made a new record, so these values replace its starting
    // counters. Item 11 is left out of the inventory so that its first copy counts as new.
    ItemGrantTest() {
        SetInventory({1, 8005, 8007});
        user().heartNum = 2;
        user().rankTicketNum = 1;
        user().coinNum = 50;
    }

    static ItemInfo Item(int itemId, int type = GameConstant::ITEM_TYPE_PROFILE) {
        ItemInfo item;
        item.itemId = itemId;
        item.type = type;
        return item;
    }
};

TEST_F(ItemGrantTest, UnownedCollectibleEntersTheInventoryOnceAndDuplicatesPayCoins) {
    // One of the three copies enters the inventory and the other two pay 10 coins each, so 50
    // becomes 70. The coin event comes before the duplicate event.
    UserInfoHandler::GetItem(Item(11), 3);

    EXPECT_TRUE(UserInvenInfo::hasItem(11));
    EXPECT_EQ(user().coinNum, 70);
    EXPECT_EQ(events, (std::vector<std::string>{"coin:20", "duplicate:11x2"}));
    EXPECT_EQ(SavedRecord()->coinNum, 70);
}

TEST_F(ItemGrantTest, OwnedCollectibleIsPaidOutWhole) {
    UserInfoHandler::GetItem(Item(11), 1);  // first copy: no coins
    EXPECT_EQ(user().coinNum, 50);
    EXPECT_TRUE(events.empty());

    UserInfoHandler::GetItem(Item(11), 1);
    EXPECT_EQ(user().coinNum, 60);
    EXPECT_EQ(events, (std::vector<std::string>{"coin:10", "duplicate:11x1"}));
}

TEST_F(ItemGrantTest, BackgroundsAndSkinsAreLeftToTheServer) {
    // A copy by value, since a reference would follow the record and make the comparison below
    // pass whatever changed.
    const UserInfo before = user();
    UserInfoHandler::GetItem(Item(8009, GameConstant::ITEM_TYPE_BACKGROUND), 1);
    UserInfoHandler::GetItem(Item(7777, GameConstant::ITEM_TYPE_BLOCKSKIN), 2);

    EXPECT_EQ(user(), before);
    EXPECT_FALSE(UserInvenInfo::hasItem(8009));
    EXPECT_TRUE(events.empty());
}

// The three counters are totals after the grant, not changes, and event is the only entry the log
// may hold.
struct CounterCase {
    int itemId;
    int itemNum;
    int hearts, rankTickets, coins;
    const char* event;
};

TEST_F(ItemGrantTest, CounterItemsChangeTheirCounter) {
    // Starting from 2 hearts, 1 rank ticket and 50 coins.
    const CounterCase cases[] = {
        {GameConstant::ITEMID_TICKET, 30, 2, 1, 80, "coin:30"},
        {GameConstant::ITEMID_RANKTICKET, 4, 2, 5, 50, "rankTicket:4"},
        {GameConstant::ITEMID_HEART_1, 9, 3, 1, 50, "hearts:3"},
        {GameConstant::ITEMID_HEART_3, 9, 5, 1, 50, "hearts:5"},
        {GameConstant::ITEMID_HEART_5, 9, 7, 1, 50, "hearts:7"},
        {GameConstant::ITEMID_RANKTICKET_1, 9, 2, 2, 50, "rankTicket:1"},
        {GameConstant::ITEMID_RANKTICKET_3, 9, 2, 4, 50, "rankTicket:3"},
        {GameConstant::ITEMID_RANKTICKET_5, 9, 2, 6, 50, "rankTicket:5"},
        {GameConstant::ITEMID_COIN_100, 9, 2, 1, 150, "coin:100"},
        {GameConstant::ITEMID_COIN_250, 9, 2, 1, 300, "coin:250"},
        {GameConstant::ITEMID_COIN_700, 9, 2, 1, 750, "coin:700"},
        {GameConstant::ITEMID_COIN_1500, 9, 2, 1, 1550, "coin:1500"},
        {GameConstant::ITEMID_COIN_3500, 9, 2, 1, 3550, "coin:3500"},
        {GameConstant::ITEMID_COIN_7000, 9, 2, 1, 7050, "coin:7000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        UserInfo::SetCurrent(UserInfo("user-1"));
        user().heartNum = 2;
        user().rankTicketNum = 1;
        user().coinNum = 50;
        events.clear();

        // The count matters for ITEMID_TICKET and ITEMID_RANKTICKET only. The other ids carry a
        // fixed amount, so their 9 is ignored: ITEMID_HEART_3 takes 2 hearts to 5, not to 29.
        UserInfoHandler::GetItem(Item(c.itemId, GameConstant::ITEM_TYPE_GAMEITEM), c.itemNum);

        EXPECT_EQ(user().heartNum, c.hearts);
        EXPECT_EQ(user().rankTicketNum, c.rankTickets);
        EXPECT_EQ(user().coinNum, c.coins);
        // The hearts event carries the new total, while the coin and rank ticket events carry the
        // change.
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_EQ(*SavedRecord(), user());
    }
}

TEST_F(ItemGrantTest, FeverItemStartsTheFever) {
    UserInfoHandler::GetItem(Item(GameConstant::ITEMID_FEVER, GameConstant::ITEM_TYPE_GAMEITEM), 1);
    EXPECT_EQ(user().fever, 1);
    EXPECT_EQ(user().feverStartTime, TimeText(0));
    EXPECT_EQ(events, std::vector<std::string>{"fever:1"});
}

TEST_F(ItemGrantTest, CoinsAreSpentOnlyWhenThereAreEnough) {
    // One coin more than the balance is refused with no event; the exact balance is accepted below
    // and leaves 0.
    EXPECT_FALSE(UserInfoHandler::UseTicket(51));
    EXPECT_EQ(user().coinNum, 50);
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(UserInfoHandler::UseTicket(50));
    EXPECT_EQ(user().coinNum, 0);
    EXPECT_EQ(events, std::vector<std::string>{"coin:-50"});
    EXPECT_EQ(SavedRecord()->coinNum, 0);
}

TEST_F(ItemGrantTest, RankTicketsNeverGoBelowZero) {
    UserInfoHandler::ChangeRankTicketNum(-3);
    EXPECT_EQ(user().rankTicketNum, 0);
    // The event reports the requested change of -3 although only one ticket was there to take.
    EXPECT_EQ(events, std::vector<std::string>{"rankTicket:-3"});
}

}  // namespace
