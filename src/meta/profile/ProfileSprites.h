#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace qx {

// The item id of the player's equipped profile picture, or picture 1.
int EquippedProfileItem();
// The sprite of a profile picture item (the catalogue's default when unknown).
std::shared_ptr<engine::Sprite> ProfileSprite(int itemId);

}  // namespace qx
