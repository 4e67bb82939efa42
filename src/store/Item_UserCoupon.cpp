/*
 * Fills one coupon cell and copies its code on request. InitItem looks up the child widgets on its
 * first call and then writes the coupon's data into them; Copy later reads the code back from the
 * input field, not from couponInfo. A widget that the layout lacks is skipped.
 */
#include "store/Item_UserCoupon.h"

#include "core/GameObject.h"
#include "data/ItemInfo.h"
#include "platform/Browser.h"
#include "platform/Services.h"
#include "puzzle/InGameResources.h"
#include "store/ItemState.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

std::string Item_UserCoupon::CouponTitle(int discount) {
    return std::to_string(discount) + "원 할인 쿠폰";
}

void Item_UserCoupon::FindObjects() {
    // Without this flag a second InitItem would subscribe Copy again, and one click would then
    // copy and raise the message twice.
    if (found_) return;
    found_ = true;
    engine::GameObject& o = gameObject();
    image_coupon = o.FindComponent<engine::Image>("Image/Image_coupon");
    text_title = o.FindComponent<engine::Text>("Text_title");
    text_explanation = o.FindComponent<engine::Text>("Text_explanation");
    if (engine::GameObject* field = o.FindChild("Input_couponCode"))
        input_couponCode = field->GetComponent<engine::InputField>();
    btn_copy = o.FindComponent<engine::Button>("Btn_copy");
    if (btn_copy) btn_copy->onClick.Subscribe(*this, [this] { Copy(); });
}

void Item_UserCoupon::InitItem(std::shared_ptr<CouponInfo> coupon) {
    FindObjects();
    couponInfo = std::move(coupon);
    // A null coupon is still stored, but the widgets keep what they showed before.
    if (!couponInfo) return;
    // A discount of 10000, for example, gives item 7778, and that item's sprite is shown.
    if (image_coupon && ItemInfoManager::iim)
        image_coupon->sprite = InGameResources::SpriteOf(
            ItemInfoManager::iim->GetItemSprite(CouponPictureItem(couponInfo->discount)));
    if (text_title) text_title->SetText(CouponTitle(couponInfo->discount));
    if (text_explanation)
        text_explanation->SetText(couponInfo->explanation + "\n만료일: " + couponInfo->expireTime);
    if (input_couponCode) input_couponCode->SetTextWithoutNotify(couponInfo->couponCode);
}

void Item_UserCoupon::Copy() {
    if (!input_couponCode) return;
    platform::Services::browser().CopyToClipboard(input_couponCode->text());
    EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), kCopied);
}

}  // namespace qx
