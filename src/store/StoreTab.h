#pragma once

#include <map>
#include <string>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class ItemContent;

// The page of one store category: a grid of item cells, or for the coupon
// type the help panel with the button to the partner shop and the coupon list.
class StoreTab : public engine::Component {
  public:
    static constexpr const char* kItemTemplate = "05_Store/ItemContent";
    static constexpr const char* kCouponTemplate = "05_Store/Item_userCoupon";
    static constexpr float kHelpHeight = 520;

    int type = 0;
    engine::Ref<engine::Button> btn_mall;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_help;
    engine::Ref<engine::GameObject> preparingText;
    engine::Ref<engine::GameObject> noItemText;
    engine::Ref<engine::GameObject> r_itemList;
    engine::Ref<engine::GameObject> r_help;
    engine::Ref<engine::GameObject> r_contents;
    std::string cellTemplate;
    std::map<int, engine::Ref<ItemContent>> itemContents;

    void InitTab(int tabType);
    void InitByType();
    void ResetItemList();
    void SetItemContents();
    void SetItemStates();
    void SetUserCouponList();
    void GoToMall();
};

}  // namespace qx
