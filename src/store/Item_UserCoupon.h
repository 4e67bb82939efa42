#pragma once

#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "data/MailInfo.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace qx {

// One discount coupon of the coupon tab: its picture by discount, title,
// explanation with the expiry, the code in a read-only field and the copy button.
class Item_UserCoupon : public engine::Component {
  public:
    std::shared_ptr<CouponInfo> couponInfo;
    engine::Ref<engine::Image> image_coupon;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_explanation;
    engine::Ref<engine::InputField> input_couponCode;
    engine::Ref<engine::Button> btn_copy;

    static constexpr const char* kCopied = "클립보드에 복사되었습니다";

    // "10000원 할인 쿠폰".
    static std::string CouponTitle(int discount);

    void InitItem(std::shared_ptr<CouponInfo> coupon);
    void Copy();

  private:
    void FindObjects();
    bool found_ = false;
};

}  // namespace qx
