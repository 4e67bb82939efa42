/*
 * Builds and updates the user's inventory, which holds the same UserItem objects in a list, a map
 * by id and a map of equipped items by type. Because the objects are shared, an equip flag changed
 * through one container shows in the others. Parsing returns a separate inventory and does not
 * make it current; the static lookups read only the current one.
 */
#include "data/UserInvenInfo.h"

#include "data/DataProcesser.h"
#include "data/ItemInfo.h"
#include "data/RankInfo.h"
#include "data/WireReader.h"

namespace qx {

namespace {

// The type the catalogue gives the item; the inventory's own when there is no catalogue.
int CatalogueType(const UserItem& item) {
    // An item the catalogue does not know also falls through to the inventory's own type.
    if (ItemInfoManager::iim) {
        if (auto info = ItemInfoManager::iim->GetItemInfo(item.itemId)) return info->type;
    }
    return item.itemType;
}

}  // namespace

std::optional<UserInvenInfo> UserInvenInfo::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    UserInvenInfo inventory;
    const auto* data = ResultData(*json);
    if (!data) return inventory;
    // A "resultData" that is present but not an array is an error, unlike a missing one.
    if (!data->is_array()) return std::nullopt;
    for (const auto& element : *data) {
        WireReader in(element);
        UserItem_temp temp;
        temp.qxItemNo = in.Int("qxItemNo");
        temp.qxItemType = in.Int("qxItemType");
        temp.qxItemGetDate = in.Str("qxItemGetDate");
        temp.qxItemUseYn = in.Str("qxItemUseYn");
        if (!in.ok()) return std::nullopt;

        auto item = std::make_shared<UserItem>();
        item->itemId = temp.qxItemNo;
        item->itemType = temp.qxItemType;
        item->getDate = DataProcesser::Get_dateTime_fromServerTime(temp.qxItemGetDate);
        // Only an exact "Y" counts as equipped; a missing member reads as empty text and so as not
        // equipped.
        item->equip = temp.qxItemUseYn == "Y";
        inventory.userItems.push_back(item);
        // For a repeated id, emplace keeps the first item in the map, while the list holds both.
        inventory.dic_userItem.emplace(item->itemId, item);
        // Each type has one slot, so a later equipped item of the same type takes it over.
        if (item->equip) inventory.currEquipItems[CatalogueType(*item)] = item;
    }
    return inventory;
}

void UserInvenInfo::AddNewItem(int /*type*/, int itemId, int itemType) {
    auto item = std::make_shared<UserItem>();
    item->itemId = itemId;
    item->itemType = itemType;
    item->getDate = DateTime::Now();
    userItems.push_back(item);
    dic_userItem.emplace(itemId, item);
}

void UserInvenInfo::Equip(int type, int itemId) {
    auto found = dic_userItem.find(itemId);
    if (found == dic_userItem.end()) return;
    Equip(type, found->second);
}

void UserInvenInfo::Equip(int type, const std::shared_ptr<UserItem>& item) {
    if (!item) return;
    auto current = currEquipItems.find(type);
    // The old item is cleared before the new one is set; in the other order, equipping the item
    // that is already equipped would leave its flag false.
    if (current != currEquipItems.end() && current->second) current->second->equip = false;
    item->equip = true;
    currEquipItems[type] = item;
    // This happens for whatever type is passed, once a ranking profile is loaded.
    if (MyProfile::myProfile) MyProfile::myProfile->id_profileItem = item->itemId;
}

bool UserInvenInfo::hasItem(int itemId) {
    return userInvenInfo && userInvenInfo->dic_userItem.count(itemId) > 0;
}

bool UserInvenInfo::TryGetUserInvenInfo(int itemId, std::shared_ptr<UserItem>& item) {
    if (!userInvenInfo) return false;
    auto found = userInvenInfo->dic_userItem.find(itemId);
    // On failure the caller's pointer is left as it was.
    if (found == userInvenInfo->dic_userItem.end()) return false;
    item = found->second;
    return true;
}

}  // namespace qx
