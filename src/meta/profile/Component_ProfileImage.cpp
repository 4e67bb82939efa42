/*
 * Keeps an image in step with the equipped picture. Both events and OnEnable end in
 * SetProfileImage, while `itemId` remembers which download to wait for.
 */
#include "meta/profile/Component_ProfileImage.h"

#include "core/GameObject.h"
#include "data/ItemInfo.h"
#include "meta/profile/ProfileSprites.h"
#include "puzzle/InGameResources.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"

namespace qx {

void Component_ProfileImage::Start() {
    auto& hub = EventHandler::Get();
    hub.onFinish_getItemSprite.Subscribe(*this, [this](const ItemInfo& item) {
        // Downloads of other items are ignored; only the one for the remembered id replaces the
        // picture.
        if (item.itemId == itemId) SetSprite(item);
    });
    hub.onChange_profileImage.Subscribe(
        *this, [this](std::shared_ptr<engine::Sprite> changed) { SetProfileImage(std::move(changed)); });
    OnEnable();
}

void Component_ProfileImage::OnEnable() {
    itemId = GetItemId();
    SetProfileImage(ProfileSprite(itemId));
}

int Component_ProfileImage::GetItemId() {
    return EquippedProfileItem();
}

void Component_ProfileImage::SetSprite(const ItemInfo& item) {
    SetProfileImage(InGameResources::SpriteOf(item.GetSprite()));
}

void Component_ProfileImage::SetProfileImage(std::shared_ptr<engine::Sprite> newSprite) {
    // A null sprite, as ProfileSprite gives without a catalogue, leaves the current picture in
    // place.
    if (!newSprite) return;
    sprite = std::move(newSprite);
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace qx
