#include "store/ItemPurchase.h"

#include <string>

#include "data/UserInvenInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserState.h"
#include "net/ServerAPIManager.h"

namespace qx {
namespace {

// The inventory the grant answered, when the item is in it.
std::shared_ptr<UserInvenInfo> ConfirmedInventory(const ServerAPIManager& sam, int itemId) {
    std::string data;
    const auto& request = sam.c_post_json_userInven_newItem;
    if (!request || !request->TryGetData(data)) return nullptr;
    auto inventory = UserInvenInfo::FromJsonText(data);
    if (!inventory || !inventory->dic_userItem.count(itemId)) return nullptr;
    return std::make_shared<UserInvenInfo>(std::move(*inventory));
}

}  // namespace

engine::Routine BuyItemForCoins(ItemInfo item, std::shared_ptr<PurchaseResult> result) {
    *result = PurchaseResult::Pending;
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) {
        *result = PurchaseResult::GrantFailed;
        co_return;
    }
    if (!UserState::IsBuyable_byCoin(item.cost)) {
        *result = PurchaseResult::NotEnoughCoins;
        co_return;
    }
    co_await sam->GetNewItem(item);
    auto inventory = ConfirmedInventory(*sam, item.itemId);
    if (!inventory) {
        *result = PurchaseResult::GrantFailed;
        co_return;
    }
    UserInvenInfo::userInvenInfo = inventory;
    UserInfoHandler::UseTicket(item.cost);
    // The balance is kept locally at once; an upload that fails now goes with
    // the next periodic one.
    co_await sam->SaveTotalUserInfo();
    *result = PurchaseResult::Bought;
}

}  // namespace qx
