#pragma once

#include "core/Object.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"

namespace engine {
class Text;
}

namespace qx {

// The home's share offer: sharing the game pays the daily share coupon (item
// 8004) once a day; later shares only thank the player.
class Popup_Share : public Popup_Home {
  public:
    static constexpr const char* kTemplate = "00_GAME/Popup_Share";
    static constexpr int kCouponItem = 8004;
    static constexpr const char* kToday = "오늘 보상 획득 가능";
    static constexpr const char* kTaken = "오늘 보상 이미 받음";
    static constexpr const char* kThanks = "친구를 초대했습니다!";
    static constexpr const char* kCouponFailed = "쿠폰 발행 실패";

    void Share();
    void Callback_share(bool shared);
    engine::Routine GetCoupon();

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;

  private:
    engine::Ref<engine::Text> today_;
};

// Marks the button that opens the share offer.
class Button_Share : public engine::Component {};

}  // namespace qx
