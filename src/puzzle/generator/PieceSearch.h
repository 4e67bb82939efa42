#pragma once

#include <optional>

#include "puzzle/generator/BlockData4.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx {

// Shapes the search considers; the single cell (id 1) comes only from random draws.
constexpr int kSearchFirstId = 2;
constexpr int kSearchLastId = 39;

// The search for the shape and anchor that fit the grid best. Candidates are
// scored at every anchor (row-major) and, per anchor, for ids 2..39; each id
// keeps one leading entry that follows its best score (and, at an equal
// score, the placement completing more lines), every other placement becomes
// an entry of its own. Among the entries with the best score the winner
// completes most lines, then has most contact, then was found first; when the
// best score is below 0.5 every entry competes on lines and contact, and the
// score only separates those equal on both.
// No candidate (nothing fits anywhere): nullopt. Allocates nothing.
std::optional<BlockData4::blockscore> FindBestBlock(const WorkingGrid& map);

}  // namespace qx
