#pragma once

#include "core/Math.h"

namespace engine {
class GameObject;
}

namespace qx {

class GameUI_Goal;

// Where the effects find the play screen's goal bar ("Goals", the goal panel
// of the top bar) and the coin counter ("HUD_ticketNum" with its icon
// "Image_ticket").
namespace goal_bar {

GameUI_Goal* Find();
// The icon of target kind `kind` on the bar, in the effect layer's space;
// `fallback` when the bar shows no such icon.
engine::Vec3 TargetIconPosition(const engine::GameObject& layer, int kind, engine::Vec3 fallback);
// The coin counter in the layer's space; the top right corner when the screen has none.
engine::Vec3 CoinCounterPosition(const engine::GameObject& layer);

}  // namespace goal_bar
}  // namespace qx
