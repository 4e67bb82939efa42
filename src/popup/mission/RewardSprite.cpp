/*
 * Finds a picture for a reward id in two steps: the catalogue item's own sprite first, then a
 * shared icon chosen by id range. A missing catalogue, an unknown item or an item without a sprite
 * all fall through to the second step.
 */
#include "popup/mission/RewardSprite.h"

#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "layout/Resources.h"
#include "puzzle/InGameResources.h"

namespace qx {
namespace {

const char* CounterIcon(int itemId) {
    using G = GameConstant;
    // The single ticket id shares the coin icon with the coin range, whose two ends are both
    // included.
    if (itemId == G::ITEMID_TICKET || (itemId >= G::ITEMID_COIN_100 && itemId <= G::ITEMID_COIN_7000))
        return "00_Common/Icon/Coin";
    if (itemId >= G::ITEMID_HEART_1 && itemId <= G::ITEMID_HEART_5) return "00_Common/Icon/Heart";
    if (itemId == G::ITEMID_RANKTICKET ||
        (itemId >= G::ITEMID_RANKTICKET_1 && itemId <= G::ITEMID_RANKTICKET_5))
        return "00_Common/Icon/RankTicket";
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> RewardSprite(int itemId) {
    // The id is compared as well, so that another item's picture is never shown for this reward.
    if (ItemInfoManager::iim)
        if (auto item = ItemInfoManager::iim->GetItemInfo(itemId); item && item->itemId == itemId)
            if (auto sprite = InGameResources::SpriteOf(item->GetSprite())) return sprite;
    const char* icon = CounterIcon(itemId);
    return icon ? engine::Resources::LoadSprite(icon) : nullptr;
}

}  // namespace qx
