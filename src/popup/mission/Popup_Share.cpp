/*
 * Runs the share offer, from the browser's share call to the coupon. Share passes the outcome to
 * Callback_share, which either starts GetCoupon for the day's first share or just thanks the
 * player and closes. The user's shareRewardTime decides between the two, and GetCoupon updates it
 * only after the server has issued the coupon.
 */
#include "popup/mission/Popup_Share.h"

#include <functional>

#include "core/GameObject.h"
#include "data/BuildConfig.h"
#include "data/ItemInfo.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserState.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "popup/ButtonWiring.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/Text.h"

namespace qx {
namespace {

bool DailyFirst() {
    // With no current user this is false, so the offer reads as already taken and no coupon is
    // requested.
    return CurrentUser() && UserState::IsDailyFirst(CurrentUser()->shareRewardTime);
}

}  // namespace

void Popup_Share::InitPopup_custom() {
    today_ = gameObject().FindComponent<engine::Text>("Box/Text_today");
    OnClick(gameObject(), "Box/Btn_shareOk", *this, [this] { Share(); });
}

void Popup_Share::OnOpenPopup_custom() {
    if (today_) today_->SetText(DailyFirst() ? kToday : kTaken);
}

void Popup_Share::Share() {
    platform::Services::browser().Share(
        "누비섬",
        "누비섬\n귀여운 동물 친구들과 함께 블록 퍼즐을 풀고 최대 5만원을 받아가세요!\n",
        std::string(config::kUrlDownload),
        [self = engine::Ref<Popup_Share>(this)](bool shared) {
            if (self) self->Callback_share(shared);
        });
}

void Popup_Share::Callback_share(bool shared) {
    if (!shared) return;
    // The day is checked again here, since the popup may have been open for a while before the
    // share finished.
    if (DailyFirst()) {
        engine::StartRoutine(this, GetCoupon());
        return;
    }
    EventHandler::Get().onSet_simpleTextPop.Raise(gameObject().parent(), kThanks);
    ClosePopup();
}

engine::Routine Popup_Share::GetCoupon() {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    ItemInfo coupon;
    coupon.itemId = kCouponItem;
    co_await sam->UpdateCoupon(coupon);
    std::string data;
    // On failure the reward time stays untouched, so the retry can still earn today's coupon.
    if (!sam->c_post_json_buyCoupon || !sam->c_post_json_buyCoupon->TryGetData(data)) {
        std::function<void()> retry = [self = engine::Ref<Popup_Share>(this)] {
            if (self) engine::StartRoutine(self.get(), self->GetCoupon());
        };
        EventHandler::Get().onNetworkError.Raise(kCouponFailed, 1, retry);
        co_return;
    }
    if (today_) today_->SetText(kTaken);
    // The new time must be set before SaveServerData, or the save would go out without it.
    UserInfoHandler::UpdateShareRewardTime();
    sam->SaveServerData();
    ClosePopup();
    EventHandler::Get().onShare.Raise();
    EventHandler::Get().onGet_coupon.Raise(kCouponItem);
}

}  // namespace qx
