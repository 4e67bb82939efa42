/*
 * Converts a working grid to and from its text, row by row.
 */
#include "puzzle/generator/WorkingGrid.h"

namespace qx {

std::optional<WorkingGrid> ParseWorkingGrid(std::string_view digits) {
    if (digits.size() != kGridSize * kGridSize) return std::nullopt;
    WorkingGrid grid{};
    for (size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c < '0' || c > '3') return std::nullopt;
        // Index 10, for example, is row 1, column 2.
        grid[i / kGridSize][i % kGridSize] = c - '0';
    }
    return grid;
}

// A code outside 0..9 becomes '?', so the text still has one character per cell, but
// ParseWorkingGrid refuses it.
std::string FormatWorkingGrid(const WorkingGrid& grid) {
    std::string text;
    text.reserve(kGridSize * kGridSize);
    for (const auto& row : grid)
        for (int code : row) text += (code >= 0 && code <= 9) ? char('0' + code) : '?';
    return text;
}

}  // namespace qx
