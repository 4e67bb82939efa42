#pragma once

#include <string>

namespace qx {

class BlockBehavior;
class MapBehavior;

// Plays the part of the pointer and the trigger areas for a piece: press it,
// move it so that its anchor (the top-left of its 5-wide offset grid) lies
// over board cell (row, col), report each piece cell to the board cell under
// it, and let go. The drop itself then happens in the board's next evaluation,
// exactly as in play.
class DropDriver {
  public:
    struct Result {
        bool ok = false;
        std::string error;  // why the piece cannot land there
    };

    // Presses the piece and hovers it. On failure nothing is changed: the
    // piece is not picked and no cell is hovered.
    static Result Hover(MapBehavior& board, BlockBehavior& piece, int row, int col);
    // Lets go of a hovered piece: the board drops it in its next evaluation.
    static void Release(BlockBehavior& piece);
};

}  // namespace qx
