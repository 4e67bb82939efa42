#pragma once

namespace qx {

struct GameServices;

// Makes the tutorial's components known to the layouts by class name.
void RegisterTutorialComponents();

// Lets a game started while the tutorial is due make and drive the manager.
void WireTutorial(GameServices& services);

}  // namespace qx
