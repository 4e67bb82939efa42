#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzle/MapCodes.h"

namespace qx::sim {

// Where the bot puts a piece: the slot it takes it from and the anchor (the
// top-left of the shape's 5-wide offset grid) on the board.
struct BotMove {
    int slot = 0, row = 0, col = 0;
    friend bool operator==(const BotMove&, const BotMove&) = default;
};

// The held pieces by slot: the shape's offsets, or null for an empty slot.
using HeldShapes = std::array<const std::vector<int>*, 3>;

// The bot's greedy rule, one drop ahead: among all placements of the held
// pieces on free cells (code 0) it takes the one that completes the most rows
// and columns; then the one whose cells touch the most filled cells and board
// edges (each side counted once per piece cell, sides shared with the piece
// itself not counted); then the first in slot, row, column order. Nothing:
// no held piece fits anywhere.
std::optional<BotMove> ChooseMove(const board::Grid& grid, const HeldShapes& held);

}  // namespace qx::sim
