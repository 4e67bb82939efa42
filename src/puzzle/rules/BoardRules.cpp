/*
 * Finds completed lines, tests where shapes fit, and replays drops on a board that holds two
 * parallel views: the state grid and the value each cell shows. The free functions work on a bare
 * grid and keep no state, while RulesBoard builds both views from a level and then changes them
 * together. A caller asks Obstacle first and calls Drop only on an empty answer, since Drop writes
 * its cells unchecked. Drop then takes its lines, their cells and the emptiness test from the free
 * functions.
 */
#include "puzzle/rules/BoardRules.h"

#include "puzzle/BlockShapes.h"

namespace qx {

using board::kSize;

namespace board_rules {

std::vector<int> FullLines(const board::Grid& grid) {
    auto counts = [](int code) { return code > 0 && code != board::kStateLocked; };
    std::vector<int> lines;
    for (int r = 0; r < kSize; ++r) {
        bool full = true;
        for (int c = 0; c < kSize; ++c) full = full && counts(grid[r][c]);
        if (full) lines.push_back(board::RowLineValue(r));
    }
    for (int c = 0; c < kSize; ++c) {
        bool full = true;
        for (int r = 0; r < kSize; ++r) full = full && counts(grid[r][c]);
        if (full) lines.push_back(board::ColumnLineValue(c));
    }
    return lines;
}

// A shape offset packs row and column as row * kGridWidth + column, so division and remainder
// unpack it. The bounds test must precede the grid read. An empty shape fits everywhere.
bool FitsAt(const board::Grid& grid, const std::vector<int>& shape, int row, int col) {
    for (int v : shape) {
        const int r = row + v / BlockShapes::kGridWidth, c = col + v % BlockShapes::kGridWidth;
        if (r < 0 || r > kSize - 1 || c < 0 || c > kSize - 1) return false;
        const int code = grid[r][c];
        if (code != board::kStateEmpty && code != board::kStateHover) return false;
    }
    return true;
}

bool FitsAnywhere(const board::Grid& grid, const std::vector<int>& shape) {
    for (int i = 0; i < kSize; ++i)
        for (int j = 0; j < kSize; ++j)
            if (FitsAt(grid, shape, i, j)) return true;
    return false;
}

bool IsEmpty(const board::Grid& grid) {
    for (const auto& row : grid)
        for (int code : row)
            if (code != board::kStateEmpty) return false;
    return true;
}

// Marking cells before listing them keeps a crossing single: row value 30 gives cells 16 to 23,
// column value 3 gives 2, 10, up to 58, and their shared cell 18 appears once.
std::vector<int> CellsOfLines(const std::vector<int>& lineValues) {
    std::array<bool, board::kCellCount> hit{};
    for (int v : lineValues) {
        for (int k = 0; k < kSize; ++k) {
            const int idx = board::IsRowLine(v) ? (v / 10 - 1) * kSize + k : v - 1 + k * kSize;
            if (idx >= 0 && idx < board::kCellCount) hit[idx] = true;
        }
    }
    std::vector<int> cells;
    for (int idx = 0; idx < board::kCellCount; ++idx)
        if (hit[idx]) cells.push_back(idx);
    return cells;
}

}  // namespace board_rules

RulesBoard RulesBoard::FromLevel(const LevelDef& level) {
    RulesBoard b;
    b.look_.fill(board::kValueClear);
    for (auto [index, value] : level.mapInfo) {
        if (index < 0 || index >= board::kCellCount) continue;
        if (level.type == 0 && value <= board::kLastTargetKind) value = board::kFirstColorValue;
        // Any other value leaves the cell as it was; among valid entries for one index the last
        // wins.
        if (board::IsTargetKind(value) || board::IsColorValue(value) || value == board::kValueClear)
            b.look_[index] = value;
    }
    for (int idx = 0; idx < board::kCellCount; ++idx)
        b.grid_[idx / kSize][idx % kSize] =
            b.look_[idx] == board::kValueClear ? board::kStateEmpty : board::kStateFilled;
    return b;
}

// Stricter than FitsAt: a hovered cell counts as filled here.
std::string RulesBoard::Obstacle(const std::vector<int>& shape, int row, int col) const {
    for (int v : shape) {
        const int r = row + v / BlockShapes::kGridWidth, c = col + v % BlockShapes::kGridWidth;
        const std::string cell = "cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
        if (r < 0 || r >= kSize || c < 0 || c >= kSize) return cell + " is off the board";
        if (grid_[r][c] != board::kStateEmpty) return cell + " is filled";
    }
    return "";
}

BoardDrop RulesBoard::Drop(const std::vector<int>& shape, int row, int col, int colorNum,
                           int targetCell, int targetKind) {
    for (size_t i = 0; i < shape.size(); ++i) {
        const int r = row + shape[i] / BlockShapes::kGridWidth;
        const int c = col + shape[i] % BlockShapes::kGridWidth;
        grid_[r][c] = board::kStateFilled;
        const bool target = static_cast<int>(i) == targetCell && board::IsTargetKind(targetKind);
        look_[board::CellIndex(r, c)] = target ? targetKind : colorNum + board::kColorValueOffset;
    }
    BoardDrop drop;
    // All lines are found before any cell is cleared, so a crossing row and column both count.
    drop.lines = board_rules::FullLines(grid_);
    if (drop.lines.empty()) return drop;
    for (int idx : board_rules::CellsOfLines(drop.lines)) {
        // The kind must be read before the cell is reset below.
        if (board::IsTargetKind(look_[idx])) drop.removedTargets.push_back(look_[idx]);
        grid_[idx / kSize][idx % kSize] = board::kStateEmpty;
        look_[idx] = board::kValueClear;
    }
    drop.perfect = board_rules::IsEmpty(grid_);
    return drop;
}

}  // namespace qx
