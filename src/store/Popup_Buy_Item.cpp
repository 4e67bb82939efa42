/*
 * Shows the item chosen in the store and carries out its purchase. Opening reads currItemInfo
 * through StoreScript::storeScript, so the store has to set it before it calls OpenPopup. Buy
 * starts a routine that waits for BuyItemForCoins, and only a Bought result announces the purchase
 * and closes the popup.
 */
#include "store/Popup_Buy_Item.h"

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "puzzle/InGameResources.h"
#include "routine/Scheduler.h"
#include "store/StoreScript.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

void Popup_Buy_Item::InitPopup_custom() {
    engine::GameObject& o = gameObject();
    btn_yes = o.FindComponent<engine::Button>("Box/Btn_yes");
    btn_no = o.FindComponent<engine::Button>("Box/Btn_no");
    t_coupon = o.Find("Box/Coupon");
    image_item = o.FindComponent<engine::Image>("Box/Coupon/Image_item");
    text_title = o.FindComponent<engine::Text>("Box/Coupon/Text_title");
    text_explanation = o.FindComponent<engine::Text>("Box/Coupon/Text_explanation");
    text_state = o.FindComponent<engine::Text>("Box/State/Text_state");
    if (btn_yes) btn_yes->onClick.Subscribe(*this, [this] { Buy(); });
    if (btn_no) btn_no->onClick.Subscribe(*this, [this] { ClosePopup(); });
    if (auto* exit = o.FindComponent<engine::Button>("Box/Btn_exit"))
        exit->onClick.Subscribe(*this, [this] { ClosePopup(); });
}

void Popup_Buy_Item::OnOpenPopup_custom() {
    auto* store = StoreScript::storeScript;
    item = store ? store->currItemInfo : nullptr;
    // With no store or no chosen item the widgets keep their earlier content, and Buy does nothing
    // because item is null.
    if (!item) return;
    if (text_title) text_title->SetText(item->name());
    if (text_explanation) text_explanation->SetText(item->explanation);
    if (text_state) text_state->SetText("x" + std::to_string(item->cost));
    if (image_item && ItemInfoManager::iim)
        image_item->sprite = InGameResources::SpriteOf(ItemInfoManager::iim->GetItemSprite(item->itemId));
}

void Popup_Buy_Item::Buy() {
    // Ignores a click while a purchase is under way, so one confirmation cannot start two.
    if (buying_ || !item) return;
    engine::StartRoutine(this, BuyItem());
}

engine::Routine Popup_Buy_Item::BuyItem() {
    buying_ = true;
    if (btn_yes) btn_yes->interactable = false;
    // The awaited routine reports through this shared value. It starts as Pending, so any ending
    // other than Bought takes the failure path below.
    auto result = std::make_shared<PurchaseResult>(PurchaseResult::Pending);
    co_await BuyItemForCoins(*item, result);
    // Both locks are released before the result is examined, so the player can try again after a
    // failure.
    buying_ = false;
    if (btn_yes) btn_yes->interactable = true;
    // A refused grant keeps the coins and the popup; the request layer has
    // reported the failure.
    if (*result != PurchaseResult::Bought) co_return;
    auto& hub = EventHandler::Get();
    hub.onSuccess_buyNewItem.Raise();
    hub.onSet_simpleTextPop.Raise(gameObject().parent(), DataProcesser::GetLocalizedString(kBought));
    ClosePopup();
}

}  // namespace qx
