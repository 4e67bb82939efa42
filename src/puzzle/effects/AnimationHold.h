#pragma once

namespace qx {

// The effects that the game's end check waits for (flying target icons, the
// goal bar's count-up, the pause before a combo's points) each hold the
// running game's `isAnimating`; it is cleared only when the last hold is
// given back, so one effect ending never lets the check run past another.
namespace animation_hold {

void Take();
void Give();
// Holds taken in the running game.
int Count();

}  // namespace animation_hold
}  // namespace qx
