#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DateTime.h"

namespace qx {

// Wire: one owned item of the inventory's "resultData".
struct UserItem_temp {
    int qxItemNo = 0;
    int qxItemType = 0;
    std::string qxItemGetDate;
    std::string qxItemUseYn;
};

struct UserItem {
    int itemId = 0;
    int itemType = 0;
    DateTime getDate;
    bool equip = false;
};

// The items the user owns and which of them are equipped.
class UserInvenInfo {
  public:
    std::vector<std::shared_ptr<UserItem>> userItems;
    std::map<int, std::shared_ptr<UserItem>> dic_userItem;
    // Item type -> the equipped item (types from the catalogue).
    std::map<int, std::shared_ptr<UserItem>> currEquipItems;

    // From an inventory answer (also GameConstant::DEFAULT_INVEN_JSON); a missing
    // "resultData" gives an empty inventory. Nothing when the text cannot be read.
    static std::optional<UserInvenInfo> FromJsonText(const std::string& text);

    // Appends an unequipped item got now; the server's inventory is not changed.
    void AddNewItem(int type, int itemId, int itemType);
    // Unequips the type's current item and equips this one; it also becomes the
    // picture of the user's ranking profile. Does nothing for an item not owned.
    void Equip(int type, int itemId);
    void Equip(int type, const std::shared_ptr<UserItem>& item);

    static inline std::shared_ptr<UserInvenInfo> userInvenInfo;
    static bool hasItem(int itemId);
    static bool TryGetUserInvenInfo(int itemId, std::shared_ptr<UserItem>& item);
};

}  // namespace qx
