#pragma once

namespace qx {

// Makes the in-game screen's components known to the scene loader.
void RegisterPuzzleScreenComponents();

}  // namespace qx
