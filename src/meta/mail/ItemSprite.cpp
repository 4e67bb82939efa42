/*
 * Chooses the picture for an item id, trying the catalogue first and the built-in icons second.
 * SetItemSprite is the null-tolerant way to put the result into an image.
 */
#include "meta/mail/ItemSprite.h"

#include <string>

#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "layout/Resources.h"
#include "puzzle/InGameResources.h"
#include "ui/Image.h"

namespace qx {
namespace {

// The coupon type is tested before the ids, so it wins over an id range. Id 703, for example,
// gives "Item/4", and an id that matches nothing gets the profile picture.
std::string OwnIcon(int itemId, int type) {
    if (type == GameConstant::ITEM_TYPE_COUPON) return "01_Lobby/Icon/Coupon";
    if (itemId == 3) return "Item/3";                      // fever
    if (itemId == 4 || (itemId >= 701 && itemId <= 706)) return "Item/4";  // coins
    if (itemId == 5 || (itemId >= 601 && itemId <= 605)) return "Item/5";  // rank tickets
    if (itemId >= 501 && itemId <= 505) return "Item/501";                 // hearts
    return "Item/Profile/001";
}

}  // namespace

std::shared_ptr<engine::Sprite> ItemSprite(int itemId) {
    // Stays -1 for an item the catalogue does not know, which leaves the choice to the id alone.
    int type = -1;
    if (ItemInfoManager::iim)
        if (auto* found = ItemInfoManager::iim->items.Find(itemId)) {
            type = (*found)->type;
            // An entry whose sprite cannot be resolved falls through to the icon below.
            if ((*found)->sprite)
                if (auto sprite = InGameResources::SpriteOf((*found)->sprite)) return sprite;
        }
    return engine::Resources::LoadSprite(OwnIcon(itemId, type));
}

void SetItemSprite(engine::Image* image, int itemId) {
    if (!image) return;
    // If nothing loads, the image keeps its current sprite.
    if (auto sprite = ItemSprite(itemId)) image->sprite = sprite;
}

}  // namespace qx
