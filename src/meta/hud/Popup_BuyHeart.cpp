#include "meta/hud/Popup_BuyHeart.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "data/user/UserInfoHandler.h"
#include "layout/Resources.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "puzzle/InGameResources.h"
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
    return info && info->itemId == itemId && info->cost >= 0 ? info : nullptr;
}

// The item's own picture, else the counter icon of what is offered.
std::shared_ptr<engine::Sprite> OfferSprite(const std::shared_ptr<const ItemInfo>& item,
                                            bool ranking) {
    if (item)
        if (auto sprite = InGameResources::SpriteOf(item->GetSprite())) return sprite;
    return engine::Resources::LoadSprite(ranking ? "00_Common/Icon/RankTicket"
                                                 : "00_Common/Icon/Heart");
}

void OnClick(engine::GameObject& root, const char* path, engine::Component& owner,
             std::function<void()> action) {
    if (auto* button = root.FindComponent<engine::Button>(path))
        button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

void Popup_BuyHeart::InitPopup() {
    engine::GameObject& self = gameObject();
    title_ = self.FindComponent<engine::Text>("Box/top/Text_title");
    really_ = self.FindComponent<engine::Text>("Box/Text_really");
    price_ = self.FindComponent<engine::Text>("Box/State/Text_state");
    itemImage_ = self.FindComponent<engine::Image>("Box/Item/Image_item");
    if (wired_) return;
    wired_ = true;
    OnClick(self, "Box/Btn_yes", *this, [this] { Buy(); });
    OnClick(self, "Box/Btn_no", *this, [this] { ClosePopup(); });
    OnClick(self, "TouchGuard", *this, [this] { ClosePopup(); });
    EventHandler::Get().onEntryTicketLack.Subscribe(*this, [this](int type) { OnOpenPopup(type); });
}

void Popup_BuyHeart::OpenPopup() {
    gameObject().SetActive(true);
    PopupWatch::Report(gameObject().name(), true);
}

void Popup_BuyHeart::ClosePopup() {
    gameObject().SetActive(false);
    PopupWatch::Report(gameObject().name(), false);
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
    if (price_) price_->SetText(item_ ? std::to_string(item_->cost) : "-");
    if (itemImage_) itemImage_->sprite = OfferSprite(item_, ranking);
}

void Popup_BuyHeart::Buy() {
    if (!item_) return;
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
