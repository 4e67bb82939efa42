#pragma once

#include "puzzle/generator/BlockData4.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx {

// The three measures of the piece search for a single placement, and the
// small grid operations around them. Placements are given by shape id and
// anchor (the top-left corner of the shape's bounding grid).

// How snugly shape `blockIdx` (its first `range` cells) fits at (row, col):
// -10 when a cell is off the board or not free, -9 when a cell touches
// nothing even at its corners, else the sum of its side contacts.
float CalcScore(const WorkingGrid& map, int blockIdx, int range, int row, int col);

// Side contact of the block at its location: 1 per neighbour holding 2, 1 per
// neighbour holding 1 (a half for the diagonal and straight-five shapes);
// -10 when the block does not fit there.
float CheckPlanes(const WorkingGrid& planeMap, const BlockData4::blockscore& block);

// 0.5 per row and per column that is full with the block in place, after the
// grid's candidate marks (3) are cleared. Block cells off the board are skipped.
float CheckLine(const WorkingGrid& map, const BlockData4::blockscore& block);

// Marks every cell of shape `theBlock` anchored at (row, col) as chosen (2);
// cells off the board are skipped.
void PlaceBlockOnVirtualMap(WorkingGrid& _virtualMap, int theBlock, int row, int col);

// Nearly empty: fewer than 4 cells above 0 once full rows, then full columns,
// are emptied.
bool IsRandomOkay(const WorkingGrid& map);

}  // namespace qx
