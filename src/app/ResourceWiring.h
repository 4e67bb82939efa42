#pragma once

namespace qx {

// Connects the server's equip step to the puzzle's resources: an equipped
// block skin or background is applied, and a skin that is not on the device
// yet is downloaded from the server and unpacked first.
void WireEquippedResources();

}  // namespace qx
