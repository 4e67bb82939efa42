#pragma once

namespace qx {

// Makes every component of the game known to the scene loader and installs
// the game's engine hooks. The desktop and web entry points and the scene
// tests all start with it.
void RegisterGameComponents();

}  // namespace qx
