#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace qx {

// The picture of a reward: the item's own, else the counter icon of coins,
// hearts or rank tickets; null for anything else.
std::shared_ptr<engine::Sprite> RewardSprite(int itemId);

}  // namespace qx
