/*
 * Checks a puzzle's authored map and goal and writes them as compact text. Both entry points check
 * everything before returning, so a broken form throws and never gives partial text. The puzzle
 * type links them: it sets how many goal numbers are needed and whether the map may hold targets.
 */
#include "content/LevelText.h"

#include <stdexcept>

namespace qxs::content {
namespace {

int CellValue(char c) {
    if (c == '.') return 0;
    if (c >= '1' && c <= '6') return c - '0';
    // Blocks start at 11, clear of the target values 1 to 6, so 'a' becomes 11 and 'g' 17.
    if (c >= 'a' && c <= 'g') return 11 + (c - 'a');
    throw std::invalid_argument(std::string("map has an unknown cell character '") + c + "'");
}

void RefuseFullLines(const std::vector<std::vector<int>>& cells) {
    for (int r = 0; r < 8; ++r) {
        bool full = true;
        for (int c = 0; c < 8; ++c) full = full && cells[r][c] != 0;
        if (full) throw std::invalid_argument("map row " + std::to_string(r + 1) + " is full");
    }
    for (int c = 0; c < 8; ++c) {
        bool full = true;
        for (int r = 0; r < 8; ++r) full = full && cells[r][c] != 0;
        if (full) throw std::invalid_argument("map column " + std::to_string(c + 1) + " is full");
    }
}

// Takes exactly the given number of whole values; single zeros are allowed, but a goal of zeros
// only is refused because there would be nothing to play for.
std::vector<int> Counts(const nlohmann::json& goal, size_t size) {
    if (!goal.is_array() || goal.size() != size)
        throw std::invalid_argument("goal must be a list of " + std::to_string(size) + " numbers");
    std::vector<int> values;
    bool any = false;
    for (const auto& value : goal) {
        if (!value.is_number_integer() || value.get<int>() < 0)
            throw std::invalid_argument("goal values must be whole numbers of 0 or more");
        values.push_back(value.get<int>());
        any = any || values.back() > 0;
    }
    if (!any) throw std::invalid_argument("goal has nothing to reach");
    return values;
}

}  // namespace

std::string MapText(const std::vector<std::string>& rows, int puzzleType) {
    if (rows.size() != 8) throw std::invalid_argument("map must have 8 rows");
    std::vector<std::vector<int>> cells(8, std::vector<int>(8, 0));
    std::string text;
    for (int r = 0; r < 8; ++r) {
        if (rows[r].size() != 8) throw std::invalid_argument("map rows must be 8 characters");
        for (int c = 0; c < 8; ++c) {
            const int value = CellValue(rows[r][c]);
            if (value == 0) continue;
            // Values up to 6 are targets, which only the other puzzle types may hold.
            if (value <= 6 && puzzleType == 0)
                throw std::invalid_argument("a score puzzle cannot hold target blocks");
            cells[r][c] = value;
            if (!text.empty()) text += ',';
            // The index counts cells row by row from 0: a 'b' in the third row, fourth column
            // gives 2 * 8 + 3, written "19:12". Empty cells are left out, so an empty map gives
            // empty text.
            text += std::to_string(r * 8 + c) + ":" + std::to_string(value);
        }
    }
    // Has to wait until the grid is complete, as a column can't be judged before the last row is
    // read.
    RefuseFullLines(cells);
    return text;
}

std::string GoalText(int puzzleType, const nlohmann::json& goal) {
    std::vector<int> values;
    if (puzzleType == 0)
        values = Counts(goal, 1);
    else if (puzzleType == 1)
        values = Counts(goal, 6);
    else if (puzzleType == 2)
        values = Counts(goal, 5);
    else
        throw std::invalid_argument("puzzle type must be 0, 1 or 2");
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace qxs::content
