#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/LevelDef.h"
#include "puzzle/MapCodes.h"

namespace qx {

// The board's rules on the bare state grid, shared by the board component of
// the screen and by replays.
namespace board_rules {

// Completed lines as line values: rows top to bottom, then columns left to
// right. A cell counts when its code is above 0 and not locked.
std::vector<int> FullLines(const board::Grid& grid);
// True when the shape fits with its anchor at (row, col): every cell on the
// board and empty or hovered.
bool FitsAt(const board::Grid& grid, const std::vector<int>& shape, int row, int col);
// True when the shape fits anywhere.
bool FitsAnywhere(const board::Grid& grid, const std::vector<int>& shape);
bool IsEmpty(const board::Grid& grid);
// The cell indices of the given lines, ascending, each once.
std::vector<int> CellsOfLines(const std::vector<int>& lineValues);

}  // namespace board_rules

// What a drop did to the board.
struct BoardDrop {
    std::vector<int> lines;           // cleared line values
    std::vector<int> removedTargets;  // target kinds of cleared cells, by cell index
    bool perfect = false;             // the board is empty afterwards
};

// The board as a replay keeps it: the state grid and what each cell shows, as
// a cell value code (-1 empty, 1..6 a target kind, 11..17 a colour).
class RulesBoard {
  public:
    // The level's starting board; a score-goal level turns targets into plain blocks.
    static RulesBoard FromLevel(const LevelDef& level);

    const board::Grid& grid() const { return grid_; }
    // The cell value code of cell index `idx` (see MapCodes.h).
    int CellValue(int idx) const { return look_[idx]; }
    // Why the shape cannot land with its anchor at (row, col), or "" when it can.
    std::string Obstacle(const std::vector<int>& shape, int row, int col) const;
    // Drops a shape of colour `colorNum` (1..7) that fits; `targetCell` (an
    // index into the shape, -1 none) carries target kind `targetKind`.
    BoardDrop Drop(const std::vector<int>& shape, int row, int col, int colorNum, int targetCell,
                   int targetKind);

  private:
    board::Grid grid_{};
    std::array<int, board::kCellCount> look_{};
};

}  // namespace qx
