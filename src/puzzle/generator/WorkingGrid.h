#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// The generator's private 8x8 copy of the board's state grid, indexed [row][column].
using WorkingGrid = std::array<std::array<int, 8>, 8>;

// Codes of a working grid. 0 and 1 come from the board; 2 and 3 exist only in
// the generator's copies.
enum WorkingCode : int {
    kCellEmpty = 0,
    kCellFilled = 1,
    kCellChosen = 2,     // covered by a piece the search already chose for this set
    kCellCandidate = 3,  // covered by the candidate being scored
};

constexpr int kGridSize = 8;

inline bool IsOnGrid(int row, int col) {
    return row >= 0 && row < kGridSize && col >= 0 && col < kGridSize;
}

// 64 digits, row 0 first, each a code 0..3; nothing else is accepted.
std::optional<WorkingGrid> ParseWorkingGrid(std::string_view digits);
std::string FormatWorkingGrid(const WorkingGrid& grid);

}  // namespace qx
