#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "data/ItemInfo.h"
#include "routine/Routine.h"
#include "store/ItemState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qx {

// One item for sale in a store tab: its picture, name and a button that shows
// the price (not owned), "장착하기" (owned) or "장착중" (equipped).
class ItemContent : public engine::Component {
  public:
    std::shared_ptr<ItemInfo> itemInfo;
    ItemState state = ItemState::Unowned;
    engine::Ref<engine::Image> image_item;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_explanation;
    engine::Ref<engine::Button> btn_item;
    engine::Ref<engine::Text> text_cost;
    engine::Ref<engine::GameObject> coinImg;
    engine::Ref<engine::Text> text_state;
    std::shared_ptr<engine::Sprite> sprite_unOwn;
    std::shared_ptr<engine::Sprite> sprite_own;

    static constexpr const char* kEquipped = "아이템을 성공적으로 장착하었습니다";
    static constexpr const char* kEquipFailed = "아이템 장착 실패";

    void InitItem(std::shared_ptr<ItemInfo> item);
    void SetState(ItemState newState);
    void OnClick_btn_item();
    engine::Routine EquipItem();

  private:
    void FindObjects();
    bool found_ = false;
};

}  // namespace qx
