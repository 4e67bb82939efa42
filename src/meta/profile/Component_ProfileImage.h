#pragma once

#include <memory>
#include <string>

#include "core/Component.h"

namespace engine {
class Sprite;
}

namespace qx {

struct ItemInfo;

// Shows the player's profile picture on its image: the equipped one (picture
// 1 when none is), refreshed when shown, when the player picks another and
// when a picture's download arrives.
class Component_ProfileImage : public engine::Component {
  public:
    std::string userId;  // empty: the player's own
    int itemId = 1;
    std::shared_ptr<engine::Sprite> sprite;

    void SetProfileImage(std::shared_ptr<engine::Sprite> newSprite);
    void SetSprite(const ItemInfo& item);
    int GetItemId();

  protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace qx
