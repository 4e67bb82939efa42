#pragma once

#include <algorithm>
#include <array>

namespace qx {

// Colours of the puzzle's texts that follow the place the player is in.
struct PuzzleColor {
    static constexpr std::array<const char*, 5> COLOR_GOAL_PROGRESS_TEXT = {
        "#13A887FF", "#13A887FF", "#26A7F1FF", "#D15429FF", "#A9EEFFFF"};
    static constexpr std::array<const char*, 5> COLOR_SCORE_TEXT_UPPER = {
        "#FFFFFFFF", "#FFFFFFFF", "#EEEED0FF", "#B1CBD5FF", "#FFDC5CFF"};

    // The entry for a place number, the last one beyond the table.
    static const char* ForPlace(const std::array<const char*, 5>& table, int currPlaceNum) {
        return table[static_cast<size_t>(std::clamp(currPlaceNum, 0, 4))];
    }
};

}  // namespace qx
