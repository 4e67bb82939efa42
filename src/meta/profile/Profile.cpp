/*
 * Presents one picture item as a toggle row. Init binds the catalogue item and the widgets, then
 * SetState adds the player's inventory entry and shows whether it is equipped. Turning the toggle
 * on raises onSelect_profile with this row.
 */
#include "meta/profile/Profile.h"

#include "core/GameObject.h"
#include "puzzle/InGameResources.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Toggle.h"

namespace qx {
namespace {

// Red is the lowest byte: 0xFF969696 gives 150 / 255, about 0.59, for each colour and alpha 1.
engine::Color Unpacked(std::uint32_t rgba) {
    return {(rgba & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f,
            ((rgba >> 24) & 0xFF) / 255.0f};
}

}  // namespace

void Profile::Init(std::shared_ptr<ItemInfo> item, engine::ToggleGroup* group) {
    itemInfo = std::move(item);
    engine::GameObject& o = gameObject();
    image_profile = o.FindComponent<engine::Image>("Image_profile");
    image_equip = o.Find("Image_profile/Image_equip");
    toggle = o.GetComponent<engine::Toggle>();
    if (image_profile) image_profile->sprite = sprite_profile();
    if (image_equip) image_equip->SetActive(false);
    if (!toggle) return;
    // Silent and before the subscription, so building the list does not count as a pick.
    toggle->SetIsOnWithoutNotify(false);
    if (group) toggle->SetGroup(group);
    toggle->onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) EventHandler::Get().onSelect_profile.Raise(*this);
    });
}

void Profile::SetState(std::shared_ptr<UserItem> owned) {
    userItem = std::move(owned);
    const bool equipped = userItem && userItem->equip;
    // White removes the tint again when the picture is no longer equipped.
    if (image_profile) image_profile->color = equipped ? Unpacked(color_equip_rgba) : engine::Color{1, 1, 1, 1};
    if (image_equip) image_equip->SetActive(equipped);
    // Silent too: a notification would raise onSelect_profile and mark the popup as modified.
    if (toggle && equipped) toggle->SetIsOnWithoutNotify(true);
}

void Profile::InActive_profile() {
    if (image_profile) image_profile->color = Unpacked(color_equip_rgba);
    if (toggle) toggle->interactable = false;
}

std::shared_ptr<engine::Sprite> Profile::sprite_profile() const {
    if (!itemInfo) return nullptr;
    return InGameResources::SpriteOf(itemInfo->GetSprite());
}

}  // namespace qx
