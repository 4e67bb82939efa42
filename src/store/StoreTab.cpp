/*
 * Builds the page of one category and keeps its cells current. InitTab finds the widgets, adapts
 * the page to its type, empties the list and fills it with catalogue items or with the user's
 * coupons. Item cells are kept in itemContents by item id, so equip and purchase events can
 * refresh them without rebuilding the list. Coupon cells are not entered there and are left alone
 * by those events.
 */
#include "store/StoreTab.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "data/MailInfo.h"
#include "layout/SceneLoader.h"
#include "platform/Browser.h"
#include "platform/Services.h"
#include "store/ItemContent.h"
#include "store/ItemState.h"
#include "store/Item_UserCoupon.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

// Meant to run once per tab, as StoreScript::AddCategory does: a second call would subscribe the
// handlers again and, on the coupon page, lower the list once more.
void StoreTab::InitTab(int tabType) {
    type = tabType;
    auto& hub = EventHandler::Get();
    hub.onEquip_item.Subscribe(*this, [this] { SetItemStates(); });
    hub.onSuccess_buyNewItem.Subscribe(*this, [this] { SetItemStates(); });

    engine::GameObject& o = gameObject();
    r_help = o.Find("Help_coupon");
    r_contents = o.Find("Contents");
    btn_mall = o.FindComponent<engine::Button>("Help_coupon/Btn_mall");
    text_title = o.FindComponent<engine::Text>("Help_coupon/Text_title");
    text_help = o.FindComponent<engine::Text>("Help_coupon/Text_help");
    preparingText = o.Find("Contents/Text_preparing");
    noItemText = o.Find("Contents/Text_noItem");
    r_itemList = o.Find("Contents/ItemList/Viewport/Content");
    if (btn_mall) btn_mall->onClick.Subscribe(*this, [this] { GoToMall(); });
    for (engine::GameObject* hidden :
         {preparingText.get(), noItemText.get(), o.Find("Contents/ItemList/Scrollbar")})
        if (hidden) hidden->SetActive(false);

    const bool coupons = type == GameConstant::ITEM_TYPE_USERCOUPON;
    // Only the coupon page has the panel. There the list's upper offset drops by kHelpHeight, so 0
    // becomes -520, while offsetMin is passed back unchanged.
    if (r_help) r_help->SetActive(coupons);
    // The list starts below the help panel; its bottom stays at the screen's.
    if (coupons && r_contents)
        if (auto* rect = r_contents->GetComponent<engine::RectTransform>())
            rect->SetOffsets(rect->offsetMin(), {rect->offsetMax().x, rect->offsetMax().y - kHelpHeight});
    // The list is emptied before it is filled, because the fill methods only append cells.
    ResetItemList();
    InitByType();
}

// cellTemplate has to be chosen before the fill method runs, since that method instantiates it.
void StoreTab::InitByType() {
    if (type == GameConstant::ITEM_TYPE_USERCOUPON) {
        ExFunctions::Log("유저쿠폰 초기화");
        cellTemplate = kCouponTemplate;
        SetUserCouponList();
    } else {
        cellTemplate = kItemTemplate;
        SetItemContents();
    }
}

void StoreTab::ResetItemList() {
    itemContents.clear();
    if (!r_itemList) return;
    // Detaching lowers childCount immediately, which is what ends this loop.
    while (r_itemList->childCount() > 0) {
        engine::GameObject* child = r_itemList->GetChild(r_itemList->childCount() - 1);
        child->SetParent(nullptr);
        engine::GameObject::Destroy(child);
    }
}

void StoreTab::SetItemContents() {
    if (!r_itemList || !ItemInfoManager::iim) return;
    for (const auto& [itemId, item] : ItemInfoManager::iim->items) {
        // Skips null entries, other categories, items with a cost of zero or less, and ids that
        // already have a cell.
        if (!item || item->type != type || item->cost <= 0 || itemContents.count(itemId)) continue;
        engine::GameObject* cell = engine::SceneLoader::Instantiate(cellTemplate, r_itemList.get());
        auto* content = cell ? cell->GetComponent<ItemContent>() : nullptr;
        if (!content) continue;
        cell->SetName("ItemContent_" + std::to_string(itemId));
        content->InitItem(item);
        itemContents[itemId] = content;
    }
    SetItemStates();
}

// Refreshes each item cell, not just the one that changed, because equipping one item can also
// change the state of another.
void StoreTab::SetItemStates() {
    for (auto& [itemId, content] : itemContents)
        if (content) content->SetState(ItemStateOf(itemId));
}

void StoreTab::SetUserCouponList() {
    const bool any = UserCoupon::uc && !UserCoupon::uc->userCoupon.empty();
    engine::GameObject* list = gameObject().Find("Contents/ItemList");
    auto* scroll = list ? list->GetComponent<engine::ScrollRect>() : nullptr;
    engine::GameObject* scrollbar = gameObject().Find("Contents/ItemList/Scrollbar");
    if (!any) {
        if (noItemText) noItemText->SetActive(true);
        if (scrollbar) scrollbar->SetActive(false);
        return;
    }
    // InitTab has hidden the scrollbar; it comes back only if the list has a ScrollRect.
    if (scrollbar) scrollbar->SetActive(scroll != nullptr);
    if (list)
        if (auto* rect = list->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({-30, rect->anchoredPosition().y});
    if (!r_itemList) return;
    // The early return above ensures that the coupon store exists here and is not empty.
    for (const auto& [code, coupon] : UserCoupon::uc->userCoupon) {
        engine::GameObject* cell = engine::SceneLoader::Instantiate(cellTemplate, r_itemList.get());
        if (auto* item = cell ? cell->GetComponent<Item_UserCoupon>() : nullptr) item->InitItem(coupon);
    }
}

void StoreTab::GoToMall() {
    platform::Services::browser().OpenPage(GameConstant::url_homePage);
}

}  // namespace qx
