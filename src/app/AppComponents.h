#pragma once

namespace qx {

// Registers the application's components with the layout loader and wires
// puzzle games to the rest of the client.
void RegisterAppComponents();

}  // namespace qx
