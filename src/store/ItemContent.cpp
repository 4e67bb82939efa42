/*
 * Drives one store entry from display to equipping. InitItem supplies the item, SetState makes the
 * button match ownership, and a click either asks the hub to start a purchase or runs EquipItem.
 * Equipping waits for the server, replaces the shared inventory with its answer and then announces
 * the change. The entry does not change its own state afterwards; that is left to a SetState call.
 */
#include "store/ItemContent.h"

#include <functional>
#include <string>

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/UserInvenInfo.h"
#include "layout/Resources.h"
#include "net/ServerAPIManager.h"
#include "puzzle/InGameResources.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

namespace {
constexpr const char* kUnownedButton = "05_Store/UI/Btn_unOwn";
constexpr const char* kOwnedButton = "05_Store/UI/Btn_own";
}  // namespace

void ItemContent::FindObjects() {
    // InitItem and SetState both call this, in either order. Without the guard each call would
    // subscribe the click handler again, and one press would act several times.
    if (found_) return;
    found_ = true;
    engine::GameObject& o = gameObject();
    image_item = o.FindComponent<engine::Image>("Image/Image_item");
    text_title = o.FindComponent<engine::Text>("Text_title");
    text_explanation = o.FindComponent<engine::Text>("Text_explanation");
    btn_item = o.FindComponent<engine::Button>("Btn_item");
    text_cost = o.FindComponent<engine::Text>("Btn_item/Text_cost");
    coinImg = o.Find("Btn_item/Image_coin");
    text_state = o.FindComponent<engine::Text>("Btn_item/Text_state");
    sprite_unOwn = engine::Resources::LoadSprite(kUnownedButton);
    sprite_own = engine::Resources::LoadSprite(kOwnedButton);
    if (btn_item) btn_item->onClick.Subscribe(*this, [this] { OnClick_btn_item(); });
}

void ItemContent::InitItem(std::shared_ptr<ItemInfo> item) {
    FindObjects();
    itemInfo = std::move(item);
    // A null item is kept as such: the widgets stay as they were and clicks do nothing.
    if (!itemInfo) return;
    if (image_item && ItemInfoManager::iim)
        image_item->sprite =
            InGameResources::SpriteOf(ItemInfoManager::iim->GetItemSprite(itemInfo->itemId));
    if (text_title) text_title->SetText(itemInfo->name());
    if (text_explanation) {
        text_explanation->SetText(itemInfo->explanation);
        // The explanation is filled in but starts hidden.
        text_explanation->gameObject().SetActive(false);
    }
}

void ItemContent::SetState(ItemState newState) {
    FindObjects();
    state = newState;
    const bool unowned = state == ItemState::Unowned;
    if (coinImg) coinImg->SetActive(unowned);
    if (text_cost) {
        text_cost->gameObject().SetActive(unowned);
        // The price is written even while hidden, so it is right whenever the label is shown.
        if (itemInfo) text_cost->SetText(DataProcesser::GetShortValue(itemInfo->cost));
    }
    if (text_state) {
        text_state->gameObject().SetActive(!unowned);
        text_state->SetText(DataProcesser::GetLocalizedString(state == ItemState::Equip ? "장착중"
                                                                                         : "장착하기"));
    }
    if (btn_item) {
        // If the sprite didn't load, the button keeps its present background.
        if (auto* background = btn_item->gameObject().GetComponent<engine::Image>())
            if (auto sprite = unowned ? sprite_unOwn : sprite_own) background->sprite = sprite;
        // An equipped item has nothing left to do, and OnClick_btn_item has no branch for that
        // state either.
        btn_item->interactable = state != ItemState::Equip;
    }
}

void ItemContent::OnClick_btn_item() {
    if (!itemInfo) return;
    if (state == ItemState::Owned) engine::StartRoutine(this, EquipItem());
    // Buying is only requested here; whoever listens to the event carries it out.
    if (state == ItemState::Unowned) EventHandler::Get().onTry_buy.Raise(*itemInfo);
}

engine::Routine ItemContent::EquipItem() {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam || !itemInfo) co_return;
    // Holds the item across the await, so that a later InitItem can't change which item the steps
    // after the reply apply to.
    const std::shared_ptr<ItemInfo> item = itemInfo;
    co_await sam->UpdateUseItem(item->itemId, item->type);
    std::string data;
    std::optional<UserInvenInfo> inventory;
    if (sam->c_post_json_userInven_equip && sam->c_post_json_userInven_equip->TryGetData(data))
        inventory = UserInvenInfo::FromJsonText(data);
    auto& hub = EventHandler::Get();
    // Covers both a missing reply and one that doesn't parse. The current inventory is left
    // untouched, and the user is offered a retry.
    if (!inventory) {
        // The entry may be destroyed before the retry is chosen, so the callback checks a Ref
        // instead of using this.
        engine::Ref<ItemContent> self(this);
        hub.onNetworkError.Raise(DataProcesser::GetLocalizedString(kEquipFailed), 1, [self] {
            if (self) engine::StartRoutine(self.get(), self->EquipItem());
        });
        co_return;
    }
    // Replaced before onEquip_item is raised, so that listeners read the new inventory.
    UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(std::move(*inventory));
    hub.onEquip_item.Raise();
    hub.onSet_simpleTextPop.Raise(&gameObject(), DataProcesser::GetLocalizedString(kEquipped));
    // These hooks may be unset, hence the checks. The skin hook takes the whole item, the
    // background hook only its id; other item types need no further step.
    if (item->type == GameConstant::ITEM_TYPE_BLOCKSKIN && ServerAPIManager::equipBlockSkin)
        ServerAPIManager::equipBlockSkin(*item);
    if (item->type == GameConstant::ITEM_TYPE_BACKGROUND && ServerAPIManager::equipPuzzleBackground)
        ServerAPIManager::equipPuzzleBackground(item->itemId);
}

}  // namespace qx
