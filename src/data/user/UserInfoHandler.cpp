// Coins, keys, rank tickets, hearts, fever and item grants.
#include "data/user/UserInfoHandler.h"

#include <algorithm>
#include <cstdint>

#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/UserInvenInfo.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserState.h"
#include "ui/EventHandler.h"

namespace qx {

// Does not save; the caller does, as OnPuzzleClear does at its end. The event carries the change,
// not the new total.
void UserInfoHandler::IncreaseKey(int amount) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->keyNum = SaturatingAdd(user->keyNum, amount);
    EventHandler::Get().onKeyChange.Raise(amount);
}

// The shared step behind GetCoin, UseTicket and the duplicate payout. It leaves saving to them, so
// several changes can go into one write.
void UserInfoHandler::ChangeCoin(int amount) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->coinNum = SaturatingAdd(user->coinNum, amount);
    EventHandler::Get().onTicketChange.Raise(amount);
}

// Listeners of the coin event run before the file is written.
void UserInfoHandler::GetCoin(int amount) {
    ChangeCoin(amount);
    SaveUserInfo_inLocal();
}

// Replaces the balance instead of adding to it.
void UserInfoHandler::SetTicket(int amount) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->coinNum = amount;
    EventHandler::Get().onTicketChange.Raise(amount);
    SaveUserInfo_inLocal();
}

// Returns false with nothing changed, raised or saved when the price cannot be paid.
bool UserInfoHandler::UseTicket(int amount) {
    if (!UserState::IsBuyable_byCoin(amount)) return false;
    // The sign is flipped in 64 bits because negating the lowest int would overflow; adding to 0
    // brings the result back into int range.
    ChangeCoin(SaturatingAdd(0, -std::int64_t(amount)));
    SaveUserInfo_inLocal();
    return true;
}

void UserInfoHandler::ChangeRankTicketNum(int n) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    // Stops at 0 but has no upper cap here. With 2 tickets and n = -3 the count becomes 0, while
    // the event still reports -3.
    user->rankTicketNum = std::max(SaturatingAdd(user->rankTicketNum, n), 0);
    EventHandler::Get().onRankTicketChange.Raise(n);
    SaveUserInfo_inLocal();
}

void UserInfoHandler::ChangeHeartNum(int n, int timeAdder, bool resetTimer) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    // Spending from exactly full starts a new period; hearts bought above the
    // cap are spent without touching the timer.
    bool timerMayMove = user->heartNum == GameConstant::MAX_HEART || resetTimer;
    // Both tests need the heart count from before the change, so they stay above the line that
    // updates it.
    bool crossesCap = (n < 0 && UserState::IsFullHeart()) || (n > 0 && !UserState::IsFullHeart());
    // A positive timeAdder puts the start of the period in the future, a negative one in the past.
    if (timerMayMove && crossesCap) UpdateHeartTime(DateTime::Now().AddSeconds(timeAdder));
    user->heartNum = std::max(SaturatingAdd(user->heartNum, n), 0);
    // Carries the new total, unlike the rank ticket event, which carries the change.
    EventHandler::Get().onChange_hearts.Raise(user->heartNum);
    SaveUserInfo_inLocal();
}

void UserInfoHandler::UpdateHeartTime(DateTime time) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->heartCountStartTime = DataProcesser::Get_serverTime_fromDateTime(time);
    SaveUserInfo_inLocal();
}

// The count is ignored: a grant of several still starts one fever. Called during a fever, it moves
// the start to now.
void UserInfoHandler::StartFever(int /*n*/) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->fever = 1;
    user->feverStartTime = NowText();
    EventHandler::Get().onChange_fever.Raise(true);
    SaveUserInfo_inLocal();
}

void UserInfoHandler::FinishFever() {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->fever = 0;
    // Sets exactly the cap, whatever the count was before, and the heart timer restarts with it.
    user->heartNum = GameConstant::MAX_HEART;
    user->heartCountStartTime = NowText();
    EventHandler::Get().onChange_hearts.Raise(user->heartNum);
    EventHandler::Get().onChange_fever.Raise(false);
    SaveUserInfo_inLocal();
}

// Starts no fever: it only withdraws the permission. The change stays in memory until some later
// operation saves.
void UserInfoHandler::StartFever_placeClear() {
    if (UserInfo* user = CurrentUser()) user->canGetFever = false;
}

namespace {

// Profile pictures and other collectibles: the first copy enters the
// inventory, each further one is paid out in coins.
void GrantCollectible(const ItemInfo& itemInfo, int itemNum) {
    int remaining = itemNum;
    if (!UserInvenInfo::hasItem(itemInfo.itemId)) {
        if (auto& inventory = UserInvenInfo::userInvenInfo) {
            inventory->AddNewItem(itemInfo.type, itemInfo.itemId, itemInfo.type);
        } else {
            engine::Log::Warning("GetItem: no inventory to add item " +
                                 std::to_string(itemInfo.itemId) + " to");
        }
        --remaining;
    }
    // A single first copy ends here, with no coins and no duplication event.
    if (remaining <= 0) return;
    UserInfoHandler::ChangeCoin(GameConstant::TICKETNUM_DUPLICATION * remaining);
    UserInfoHandler::SaveUserInfo_inLocal();
    // Raised last, so listeners find the coins already added.
    EventHandler::Get().onItemDuplication.Raise(itemInfo.itemId, remaining);
}

// Inclusive bound for GetItem's fallback: id 7776 is still granted, while 7777 without a case of
// its own does nothing.
constexpr int kLastCollectibleId = 7776;

}  // namespace

// Fever, ticket and rank ticket ids take their amount from itemNum.
void UserInfoHandler::GetItem(const ItemInfo& itemInfo, int itemNum) {
    if (!CurrentUser()) return;
    switch (itemInfo.itemId) {
        case GameConstant::ITEMID_FEVER:
            StartFever(itemNum);
            return;
        case GameConstant::ITEMID_TICKET:
            GetCoin(itemNum);
            return;
        case GameConstant::ITEMID_RANKTICKET:
            ChangeRankTicketNum(itemNum);
            return;
        // From here on the id itself fixes the amount and itemNum is not read. Heart grants pass
        // resetTimer as false.
        case GameConstant::ITEMID_HEART_1:
            ChangeHeartNum(1, 0, false);
            return;
        case GameConstant::ITEMID_HEART_3:
            ChangeHeartNum(3, 0, false);
            return;
        case GameConstant::ITEMID_HEART_5:
            ChangeHeartNum(5, 0, false);
            return;
        case GameConstant::ITEMID_RANKTICKET_1:
            ChangeRankTicketNum(1);
            return;
        case GameConstant::ITEMID_RANKTICKET_3:
            ChangeRankTicketNum(3);
            return;
        case GameConstant::ITEMID_RANKTICKET_5:
            ChangeRankTicketNum(5);
            return;
        case GameConstant::ITEMID_COIN_100:
            GetCoin(100);
            return;
        case GameConstant::ITEMID_COIN_250:
            GetCoin(250);
            return;
        case GameConstant::ITEMID_COIN_700:
            GetCoin(700);
            return;
        case GameConstant::ITEMID_COIN_1500:
            GetCoin(1500);
            return;
        case GameConstant::ITEMID_COIN_3500:
            GetCoin(3500);
            return;
        case GameConstant::ITEMID_COIN_7000:
            GetCoin(7000);
            return;
        default:
            break;
    }
    // Backgrounds and block skins enter the inventory only through the server.
    if (itemInfo.itemId <= kLastCollectibleId) GrantCollectible(itemInfo, itemNum);
}

}  // namespace qx
