#pragma once

#include <memory>

#include "core/Object.h"
#include "data/ItemInfo.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"
#include "store/ItemPurchase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

// The purchase confirmation of the store: the item's picture, name,
// explanation and price; "Btn_yes" buys it, "Btn_no" (and the touch guard)
// closes. The purchase grants the item before it takes the coins.
class Popup_Buy_Item : public Popup_Store {
  public:
    static constexpr int kId = 3;
    static constexpr const char* kBought = "아이템을 성공적으로 구매했습니다!";

    engine::Ref<engine::Button> btn_yes;
    engine::Ref<engine::Button> btn_no;
    engine::Ref<engine::GameObject> t_coupon;
    engine::Ref<engine::Image> image_item;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_explanation;
    engine::Ref<engine::Text> text_state;
    std::shared_ptr<ItemInfo> item;

    void Buy();
    engine::Routine BuyItem();
    bool isBuying() const { return buying_; }

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;

  private:
    bool buying_ = false;
};

}  // namespace qx
