#pragma once

namespace qx {

// Registers the puzzle's components under their class names, so the puzzle
// scene and the piece templates can name them. Safe to call more than once.
void RegisterPuzzleComponents();

}  // namespace qx
