/*
 * Offers one heart or one rank ticket for coins and carries out the purchase. A ticket-lack event
 * leads through OnOpenPopup to SetPopup, which stores the offer in item_, and Buy later works from
 * that same record, so the price shown is the price charged. A null item_ means there is no offer.
 */
#include "meta/hud/Popup_BuyHeart.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "data/user/UserInfoHandler.h"
#include "popup/ButtonWiring.h"
#include "popup/SuperCanvas.h"
#include "popup/mission/RewardSprite.h"
#include "ui/Selectable.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace qx {
namespace {

// The catalogue's record of the item when it is on sale; null otherwise, so
// nothing is ever granted at a price the catalogue did not set.
std::shared_ptr<const ItemInfo> Offer(int itemId) {
    if (!ItemInfoManager::iim) return nullptr;
    auto info = ItemInfoManager::iim->GetItemInfo(itemId);
    // The id is compared as well, so a record for some other item is not taken as the offer.
    return info && info->itemId == itemId && info->cost >= 0 ? info : nullptr;
}

}  // namespace

void Popup_BuyHeart::InitPopup() {
    engine::GameObject& self = gameObject();
    title_ = self.FindComponent<engine::Text>("Box/top/Text_title");
    really_ = self.FindComponent<engine::Text>("Box/Text_really");
    price_ = self.FindComponent<engine::Text>("Box/State/Text_state");
    itemImage_ = self.FindComponent<engine::Image>("Box/Item/Image_item");
    // The parts are looked up on every call, but a second round of subscriptions would make one
    // click buy twice.
    if (wired_) return;
    wired_ = true;
    OnClick(self, "Box/Btn_yes", *this, [this] { Buy(); });
    OnClick(self, "Box/Btn_no", *this, [this] { ClosePopup(); });
    OnClick(self, "TouchGuard", *this, [this] { ClosePopup(); });
    EventHandler::Get().onEntryTicketLack.Subscribe(*this, [this](int type) { OnOpenPopup(type); });
}

void Popup_BuyHeart::OnOpenPopup(int type) {
    SetPopup(type);
    OpenPopup();
}

void Popup_BuyHeart::SetPopup(int type) {
    const bool ranking = type == GameConstant::TYPENUM_CLASSIC;
    item_ = Offer(ranking ? GameConstant::ITEMID_RANKTICKET_1 : GameConstant::ITEMID_HEART_1);
    if (title_) title_->SetText(ranking ? kTitleRank : kTitleHeart);
    if (really_) really_->SetText(ranking ? kReallyRank : kReallyHeart);
    // Without an offer the popup still opens, showing "-" as its price, and Buy does nothing.
    if (price_) price_->SetText(item_ ? std::to_string(item_->cost) : "-");
    if (itemImage_)
        itemImage_->sprite = RewardSprite(ranking ? GameConstant::ITEMID_RANKTICKET_1
                                                  : GameConstant::ITEMID_HEART_1);
}

void Popup_BuyHeart::Buy() {
    if (!item_) return;
    // Payment comes before the grant: if it is refused, the player gets a message, no item is
    // given and the popup stays open.
    if (!UserInfoHandler::UseTicket(item_->cost)) {
        EventHandler::Get().onSet_simpleTextPop.Raise(
            &gameObject(), "<#E57B77>" + Localization::Lookup(kNoCoins) + "</color>");
        return;
    }
    UserInfoHandler::GetItem(*item_, 1);
    EventHandler::Get().onBuy_heart.Raise();
    if (SuperCanvas::superCanvas) SuperCanvas::superCanvas->CloseAllPopup();
    ClosePopup();
}

}  // namespace qx
