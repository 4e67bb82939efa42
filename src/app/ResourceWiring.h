#pragma once

namespace qx {

// Connects the server's equip step to the puzzle's resources: an equipped
// block skin or background is applied, and a skin that is not on the device
// yet is downloaded from the server and unpacked first; the colour-blind
// skin is drawn while its local switch is on.
void WireEquippedResources();

// Skin archives being fetched now (the start-up screen waits for them).
int SkinDownloadsUnderWay();

}  // namespace qx
