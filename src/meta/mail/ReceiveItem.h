#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qx {

struct ItemInfo;

// One page of the received-items popup: the item's picture and amount. When
// crediting turns this item into coins (a copy the player already owns), the
// amount gives way to the coin text.
class ReceiveItem : public engine::Component {
  public:
    int itemId = 0;
    int amount = 0;

    void InitReceiveItem(int itemId, int amount);
    void SetItemImage();
    void SetSprite(const ItemInfo& itemInfo);
    void HandleDuplication(int itemId, int itemNum);

  private:
    engine::Ref<engine::Image> image_item;
    engine::Ref<engine::Text> text_amount;
    float baseFontSize_ = 0;
};

}  // namespace qx
