/*
 * Answers two lookups for store cells: an item's state, read from the inventory at each call, and
 * the catalogue item that stands for a coupon amount, where an unlisted amount falls back to 7777.
 */
#include "store/ItemState.h"

#include <memory>

#include "data/UserInvenInfo.h"

namespace qx {

ItemState ItemStateOf(int itemId) {
    std::shared_ptr<UserItem> item;
    if (!UserInvenInfo::TryGetUserInvenInfo(itemId, item) || !item) return ItemState::Unowned;
    return item->equip ? ItemState::Equip : ItemState::Owned;
}

int CouponPictureItem(int discount) {
    switch (discount) {
        case 2000: return 8001;
        case 3000: return 8002;
        case 4000: return 8003;
        case 5000: return 8004;
        case 10000: return 7778;
        case 30000: return 7779;
        case 50000: return 7780;
        default: return 7777;
    }
}

}  // namespace qx
