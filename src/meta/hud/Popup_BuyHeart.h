#pragma once

#include <memory>

#include "core/Object.h"
#include "data/ItemInfo.h"
#include "popup/CarriedDialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

// The offer that answers a refused play: one heart for a stage game, one rank
// ticket for a ranking game, bought with coins. The cross-scene canvas carries
// it; any screen opens it with the hub's onEntryTicketLack(type).
class Popup_BuyHeart : public CarriedDialog {
  public:
    static constexpr const char* kTitleRank = "랭킹모드 도전권이 부족합니다!!";
    static constexpr const char* kTitleHeart = "하트가 부족합니다!!";
    static constexpr const char* kReallyRank = "랭킹모드 도전권을 구매하시겠습니까?";
    static constexpr const char* kReallyHeart = "하트를 구매하시겠습니까?";
    static constexpr const char* kNoCoins = "코인이 부족합니다!";

    void InitPopup() override;
    void OnOpenPopup(int type);
    void SetPopup(int type);
    void Buy();

    int offeredItemId() const { return item_ ? item_->itemId : 0; }

  private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> really_;
    engine::Ref<engine::Text> price_;
    engine::Ref<engine::Image> itemImage_;
    std::shared_ptr<const ItemInfo> item_;
    bool wired_ = false;
};

}  // namespace qx
