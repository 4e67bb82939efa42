/*
 * Answers which picture is equipped and finds its sprite, reading the shared inventory and
 * catalogue on each call.
 */
#include "meta/profile/ProfileSprites.h"

#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "data/UserInvenInfo.h"
#include "puzzle/InGameResources.h"

namespace qx {

int EquippedProfileItem() {
    const auto& inventory = UserInvenInfo::userInvenInfo;
    if (inventory) {
        auto found = inventory->currEquipItems.find(GameConstant::ITEM_TYPE_PROFILE);
        // A null entry counts as nothing equipped and falls through to the default.
        if (found != inventory->currEquipItems.end() && found->second) return found->second->itemId;
    }
    return GameConstant::ITEMID_PROFILE_DEFAULT_1;
}

std::shared_ptr<engine::Sprite> ProfileSprite(int itemId) {
    // Without a catalogue the result is null, so callers must allow for it.
    if (!ItemInfoManager::iim) return nullptr;
    return InGameResources::SpriteOf(ItemInfoManager::iim->GetItemSprite(itemId));
}

}  // namespace qx
