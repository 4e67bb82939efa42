// The three fixed boards of the tutorial game: each leaves a 2x2 hole in the
// middle for the one offered piece, the 2x2 square.
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"

namespace qx {

namespace {

// Cell numbers count from 1 along rows of eight. These are columns 4 and 5 without rows 4 and 5,
// so filling the hole completes both columns. The rows pattern does the same for rows 4 and 5, and
// the cross completes all four lines.
const std::vector<int> kColumnsPattern = {4, 5, 12, 13, 20, 21, 44, 45, 52, 53, 60, 61};
const std::vector<int> kRowsPattern = {25, 26, 27, 30, 31, 32, 33, 34, 35, 38, 39, 40};
const std::vector<int> kHole = {28, 29, 36, 37};

std::vector<int> Cross() {
    std::vector<int> cells = kColumnsPattern;
    cells.insert(cells.end(), kRowsPattern.begin(), kRowsPattern.end());
    return cells;
}

}  // namespace

// The three lists run in parallel, one entry per step, and each colour list is as long as its cell
// list. InitMapState_tutorial does nothing until they are filled.
void MapBehavior::InitMapInfo_tutorial() {
    mapData_already = {kColumnsPattern, kRowsPattern, Cross()};
    mapData_color = {std::vector<int>(kColumnsPattern.size(), 13),
                     std::vector<int>(kRowsPattern.size(), 17),
                     std::vector<int>(Cross().size(), 16)};
    mapData_toDo = {kHole, kHole, kHole};
}

void MapBehavior::InitMapState_tutorial() {
    const int step = TutorialStep();
    if (step < 0 || step >= static_cast<int>(mapData_already.size())) return;

    // The whole board is locked first, then the pattern and the hole are opened up, so cells in
    // neither list stay locked.
    for (MapBlock* cell : mapBlocks) {
        if (!cell) continue;
        SetMapState(*cell, board::kStateLocked);
        cell->SetColor(board::kValueClear);
        cell->colored = true;  // locked cells ignore pieces passing over them
    }
    const std::vector<int>& filled = mapData_already[step];
    const std::vector<int>& values = mapData_color[step];
    for (size_t i = 0; i < filled.size(); ++i) {
        // The lists hold cell numbers while Cell takes an index, hence the minus one: number 28 is
        // index 27.
        MapBlock* cell = Cell(filled[i] - 1);
        if (!cell) continue;
        SetMapState(*cell, board::kStateFilled);
        cell->SetColor(i < values.size() ? values[i] : board::kValueShowOwnLook);
    }
    for (int number : mapData_toDo[step]) {
        MapBlock* cell = Cell(number - 1);
        if (!cell) continue;
        cell->SetColor(board::kValueClear);
        SetMapState(*cell, board::kStateEmpty);
    }
}

}  // namespace qx
