#pragma once

namespace qx {

// Registers the application's components with the layout loader and wires
// puzzle games and the equipped skins to the rest of the client.
void RegisterAppComponents();

}  // namespace qx
