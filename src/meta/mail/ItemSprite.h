#pragma once

#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace qx {

// The sprite an item shows in the lobby's popups: the catalogue's picture, or
// the game's own icon of its kind (coins, hearts, rank tickets, fever) when the
// catalogue has none.
std::shared_ptr<engine::Sprite> ItemSprite(int itemId);
// Puts it into `image` (nothing when there is neither).
void SetItemSprite(engine::Image* image, int itemId);

}  // namespace qx
