#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Authoring forms of a puzzle, turned into the level strings the client decodes.
// Throws std::invalid_argument with a reason when the form is broken.
namespace qxs::content {

// Eight rows of eight characters: "." empty, "1".."6" a target of that kind,
// "a".."g" a block of colour 1..7. Gives "index:value,..." in index order.
// A row or column that is already full is refused: it could never be placed around.
std::string MapText(const std::vector<std::string>& rows, int puzzleType);

// Type 0: [score]; type 1: six target counts; type 2: [score, 5-combos, 4-line clears,
// perfect clears, drops]. Gives the comma-joined goal text the client reads.
std::string GoalText(int puzzleType, const nlohmann::json& goal);

}  // namespace qxs::content
