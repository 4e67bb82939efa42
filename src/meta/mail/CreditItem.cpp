/*
 * Turns an item id into a full item record and passes it with the count to the user's data.
 */
#include "meta/mail/CreditItem.h"

#include "data/ItemInfo.h"
#include "data/user/UserInfoHandler.h"

namespace qx {

void CreditItem(int itemId, int itemNum) {
    ItemInfo item;
    if (ItemInfoManager::iim)
        if (auto info = ItemInfoManager::iim->GetItemInfo(itemId); info && info->itemId == itemId)
            item = *info;
    // An id the catalogue lacks is still credited, as a default record that carries only this id.
    item.itemId = itemId;
    UserInfoHandler::GetItem(item, itemNum);
}

}  // namespace qx
