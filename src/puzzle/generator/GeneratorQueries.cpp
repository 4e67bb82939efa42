/*
 * Measures one placement, or runs the piece search over a board, and turns either result into one
 * line of JSON. The figures come straight from the measure and search functions; nothing is
 * recomputed here. Both ToJson overloads pass their floats through FormatFloat, so the text reads
 * back exactly.
 */
#include "puzzle/generator/GeneratorQueries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BlockMeasures.h"
#include "puzzle/generator/PieceSearch.h"

namespace qx {

PlacementScores ScorePlacement(const WorkingGrid& board, int shapeId, int row, int col) {
    const BlockData4::blockscore block{shapeId, 0, {row, col}};
    // The full cell count makes the fit score cover the whole shape.
    return {CalcScore(board, shapeId, BlockShapes::CellCount(shapeId), row, col),
            CheckPlanes(board, block), CheckLine(board, block)};
}

std::string ToJson(const PlacementScores& scores) {
    return "{\"calcScore\":" + FormatFloat(scores.calcScore) +
           ",\"checkPlanes\":" + FormatFloat(scores.checkPlanes) +
           ",\"checkLine\":" + FormatFloat(scores.checkLine) + "}";
}

std::optional<BlockData4::blockscore> SearchWinner(const WorkingGrid& board) {
    return FindBestBlock(board);
}

std::string ToJson(const std::optional<BlockData4::blockscore>& winner) {
    if (!winner) return "{\"id\":null}";
    return "{\"id\":" + std::to_string(winner->id) +
           ",\"row\":" + std::to_string(winner->location[0]) +
           ",\"col\":" + std::to_string(winner->location[1]) +
           ",\"score\":" + FormatFloat(winner->score) + "}";
}

std::string FormatFloat(float value) {
    // Fewest significant digits that read back exactly, then plain notation
    // unless the number is very small or very large.
    char text[48];
    // Nine significant digits identify any finite float, so only 1 to 8 are tried.
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    // When the loop runs out, text still holds the eight-digit form, hence this rewrite.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    const int exponent = value == 0 ? 0 : std::atoi(std::strchr(text, 'e') + 1);
    if (exponent < -5 || exponent >= 17) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    } else {
        // For -10, one digit and exponent 1 give -1, clamped to 0 decimals; 0.5 gets 1.
        const int decimals = digits - 1 - exponent;
        std::snprintf(text, sizeof text, "%.*f", decimals > 0 ? decimals : 0,
                      static_cast<double>(value));
    }
    return text;
}

}  // namespace qx
