#pragma once

#include <cstdint>
#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "data/ItemInfo.h"
#include "data/UserInvenInfo.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace qx {

// One owned profile picture in the profile popup's list: the picture, the
// mark of the equipped one, and a toggle of the list's group.
struct Profile : public engine::Component {
  public:
    // Red, green and blue 150, alpha 255, from the lowest byte up.
    static constexpr std::uint32_t color_equip_rgba = 0xFF969696u;

    std::shared_ptr<ItemInfo> itemInfo;
    std::shared_ptr<UserItem> userItem;
    engine::Ref<engine::Image> image_profile;
    engine::Ref<engine::GameObject> image_equip;
    engine::Ref<engine::Toggle> toggle;

    void Init(std::shared_ptr<ItemInfo> item, engine::ToggleGroup* group);
    void SetState(std::shared_ptr<UserItem> owned);
    void InActive_profile();
    std::shared_ptr<engine::Sprite> sprite_profile() const;
};

}  // namespace qx
