/*
 * Builds the store screen and routes its input. Start runs Open, which wires the UI, creates a
 * toggle and a tab per category and then requests the user's coupons. A toggle sets currCategory,
 * which decides the one active tab. A buy request arrives as the onTry_buy event, is kept in
 * currItemInfo and opens the purchase popup, which reads it back through the static storeScript
 * pointer.
 */
#include "store/StoreScript.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/MailInfo.h"
#include "data/user/UserState.h"
#include "input/Input.h"
#include "layout/SceneLoader.h"
#include "net/ServerAPIManager.h"
#include "routine/Scheduler.h"
#include "store/Popup_Buy_Item.h"
#include "store/StoreTab.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace qx {

std::string StoreScript::CategoryLabel(int type) {
    switch (type) {
        case GameConstant::ITEM_TYPE_BLOCKSKIN: return DataProcesser::GetLocalizedString("블록 스킨");
        case GameConstant::ITEM_TYPE_BACKGROUND: return DataProcesser::GetLocalizedString("배경");
        case GameConstant::ITEM_TYPE_PROFILE: return DataProcesser::GetLocalizedString("프로필");
        default: return "쿠폰";
    }
}

void StoreScript::Awake() {
    StorePopupHost::Awake();
    storeScript = this;
}

void StoreScript::OnDestroy() {
    // Clears the pointer only while it still names this instance; if another store has set it in
    // its own Awake, that one stays reachable.
    if (storeScript == this) storeScript = nullptr;
}

void StoreScript::Start() {
    engine::StartRoutine(this, Open());
}

engine::Routine StoreScript::Open() {
    auto& hub = EventHandler::Get();
    hub.playBGM.Raise(0);
    InitUI();
    InitStoreObjects();
    if (ServerAPIManager* sam = ServerAPIManager::sam) co_await sam->GetUserCoupon();
    hub.onGuide_ticket.Raise(1);
}

void StoreScript::InitUI() {
    engine::GameObject& o = gameObject();
    if (engine::GameObject* popup = o.FindChild("Popup_buy_item")) {
        popup->SetActive(false);
        popup_buy_item = popup->GetComponent<Popup_Buy_Item>();
    }
    if (engine::GameObject* receive = o.FindChild("Popup_receive")) receive->SetActive(false);
    if (popup_buy_item) popup_buy_item->InitPopup(Popup_Buy_Item::kId, 1);
    touchGuard = o.FindChild("TouchGuard");
    if (engine::GameObject* back = o.FindChild("Btn_back")) {
        btn_back = back->GetComponent<engine::Button>();
        if (btn_back) btn_back->onClick.Subscribe(*this, [] { SceneHandler::LoadScene_lobby(); });
    }
    EventHandler::Get().onTry_buy.Subscribe(*this, [this](const ItemInfo& item) { OnTry_buyItem(item); });
}

void StoreScript::InitStoreObjects() {
    engine::GameObject& o = gameObject();
    t_storeTab = o.FindChild("Pivot_storeTab");
    t_categroy_parent = o.Find("Top/Category");
    for (engine::GameObject* parent : {t_storeTab.get(), t_categroy_parent.get()}) {
        if (!parent) continue;
        // Removes the children already under both parents. Detaching a child first lowers
        // childCount at once, so the loop ends no matter when Destroy takes effect.
        while (parent->childCount() > 0) {
            engine::GameObject* left = parent->GetChild(parent->childCount() - 1);
            left->SetParent(nullptr);
            engine::GameObject::Destroy(left);
        }
    }
    toggles.clear();
    tabs.clear();
    // The order of this list is the order in which the toggles are created under their parent;
    // coupons, if any, come last.
    for (int type : {GameConstant::ITEM_TYPE_BLOCKSKIN, GameConstant::ITEM_TYPE_BACKGROUND,
                     GameConstant::ITEM_TYPE_PROFILE})
        AddCategory(type);
    if (UserCoupon::uc && !UserCoupon::uc->userCoupon.empty())
        AddCategory(GameConstant::ITEM_TYPE_USERCOUPON);
    auto first = toggles.find(GameConstant::ITEM_TYPE_BLOCKSKIN);
    if (first != toggles.end() && first->second) {
        // The handler is also called directly, so the first tab is shown even if SetIsOn reports
        // no change. A repeated call only sets the same category again.
        first->second->SetIsOn(true);
        OnToggle_category(GameConstant::ITEM_TYPE_BLOCKSKIN);
    }
}

void StoreScript::AddCategory(int type) {
    if (!t_storeTab || !t_categroy_parent) return;
    engine::GameObject* toggleObject = engine::SceneLoader::Instantiate(kToggleTemplate, t_categroy_parent.get());
    engine::GameObject* tabObject = engine::SceneLoader::Instantiate(kTabTemplate, t_storeTab.get());
    auto* toggle = toggleObject ? toggleObject->GetComponent<engine::Toggle>() : nullptr;
    auto* tab = tabObject ? tabObject->GetComponent<StoreTab>() : nullptr;
    // Both maps are filled together at the end, so a type is in both or in neither.
    if (!toggle || !tab) return;
    toggleObject->SetName("Toggle_" + std::to_string(type));
    tabObject->SetName("StoreTab_" + std::to_string(type));
    InitToggle(*toggle, type);
    tab->InitTab(type);
    toggles[type] = toggle;
    tabs[type] = tab;
}

void StoreScript::InitToggle(engine::Toggle& toggle, int type) {
    const std::string label = CategoryLabel(type);
    // The label exists twice in the template, once under "On", and both texts must match.
    for (const char* path : {"Text", "On/Text"})
        if (auto* text = toggle.gameObject().FindComponent<engine::Text>(path)) text->SetText(label);
    // Only switching on matters: the toggle that goes off needs no handling, because
    // SetActiveItemList deactivates its tab when the new category is set.
    toggle.onValueChanged.Subscribe(*this, [this, type](bool on) {
        if (on) OnToggle_category(type);
    });
    if (auto* group = t_categroy_parent ? t_categroy_parent->GetComponent<engine::ToggleGroup>() : nullptr)
        toggle.SetGroup(group);
}

void StoreScript::OnToggle_category(int type) {
    currCategory = type;
    SetActiveItemList();
}

// The tabs stay built and are merely shown or hidden, so changing category creates no cells.
void StoreScript::SetActiveItemList() {
    for (auto& [type, tab] : tabs)
        if (tab) tab->gameObject().SetActive(type == currCategory);
}

void StoreScript::OnTry_buyItem(const ItemInfo& item) {
    // Stores a copy, so the popup does not depend on the lifetime of the event's argument. It must
    // be set before OpenPopup, which reads it while opening.
    currItemInfo = std::make_shared<ItemInfo>(item);
    if (UserState::IsBuyable_byCoin(item.cost)) {
        if (popup_buy_item) popup_buy_item->OpenPopup();
        return;
    }
    EventHandler::Get().onSet_simpleTextPop.Raise(
        &gameObject(), "<#E57B77>" + DataProcesser::GetLocalizedString(kNotEnoughCoins) + "</color>");
}

void StoreScript::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Escape goes to an open popup first and leaves for the lobby only when none is shown.
    if (AnyPopupShown()) {
        OnBackKey();
        return;
    }
    SceneHandler::LoadScene_lobby();
}

}  // namespace qx
