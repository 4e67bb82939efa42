#pragma once

#include <optional>
#include <string>

#include "puzzle/generator/BlockData4.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx {

// Answers for command-line tools and tests: the measures of one placement and
// the search's winner, with their one-line JSON forms. Floats are written in
// the shortest form that reads back to the same single-precision value.

struct PlacementScores {
    float calcScore = 0;
    float checkPlanes = 0;
    float checkLine = 0;
};

PlacementScores ScorePlacement(const WorkingGrid& board, int shapeId, int row, int col);
std::string ToJson(const PlacementScores& scores);

std::optional<BlockData4::blockscore> SearchWinner(const WorkingGrid& board);
// {"id":…,"row":…,"col":…,"score":…}, or {"id":null} without a candidate.
std::string ToJson(const std::optional<BlockData4::blockscore>& winner);

// Shortest decimal text that reads back as exactly `value`.
std::string FormatFloat(float value);

}  // namespace qx
