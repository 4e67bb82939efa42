/*
 * Fills one received-item page and keeps it current through two events: a finished sprite load
 * refreshes the picture, and a duplication replaces the amount with the coin text. Both handlers
 * compare item ids, because the events are not addressed to a single page.
 */
#include "meta/mail/ReceiveItem.h"

#include "core/GameObject.h"
#include "data/ItemInfo.h"
#include "meta/mail/ItemSprite.h"
#include "meta/mail/MailRules.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace qx {

void ReceiveItem::InitReceiveItem(int id, int count) {
    itemId = id;
    amount = count;
    image_item = gameObject().FindComponent<engine::Image>("Image_item");
    text_amount = gameObject().FindComponent<engine::Text>("Text_amount");
    if (text_amount) {
        // Zero means not yet captured. Keeping the first size stops a later initialisation from
        // adopting the reduced one: 40 shrinks to 24 for a duplicate and returns to 40.
        if (baseFontSize_ == 0) baseFontSize_ = text_amount->fontSize;
        text_amount->fontSize = baseFontSize_;
        text_amount->SetText(MailRules::AmountText(itemId, amount));
    }
    SetItemImage();
    auto& hub = EventHandler::Get();
    hub.onFinish_getItemSprite.Subscribe(*this, [this](const ItemInfo& info) { SetSprite(info); });
    hub.onItemDuplication.Subscribe(*this, [this](int id, int num) { HandleDuplication(id, num); });
}

void ReceiveItem::SetItemImage() { SetItemSprite(image_item.get(), itemId); }

void ReceiveItem::SetSprite(const ItemInfo& itemInfo) {
    if (itemInfo.itemId == itemId) SetItemImage();
}

void ReceiveItem::HandleDuplication(int id, int itemNum) {
    if (id != itemId || !text_amount) return;
    text_amount->fontSize = baseFontSize_ * 0.6f;
    text_amount->SetText(MailRules::DuplicationText(itemNum));
}

}  // namespace qx
