/*
 * Measures single placements of a shape on a grid and answers whether a board is empty enough for
 * random pieces. The scoring functions turn a shape and an anchor into a 64-bit mask of board
 * cells through PlaceCells, then let BoardView test or count against that mask.
 * PlaceBlockOnVirtualMap and IsRandomOkay work on the grid's cells directly.
 */
#include "puzzle/generator/BlockMeasures.h"

#include <optional>

#include "puzzle/BlockShapes.h"
#include "puzzle/generator/BoardView.h"
#include "puzzle/generator/ShapeKernel.h"

namespace qx {
namespace {

// Returned for an unknown shape as well as for a placement that is off the board or blocked, so
// callers can't tell these apart.
constexpr float kNoFit = -10.0f;

struct Placement {
    uint64_t onBoard = 0;  // the cells that lie on the board
    bool wholeOnBoard = true;
};

// An offset packs rows and columns into one number: with a grid size of 8, offset 10 at anchor (2,
// 3) is cell (3, 5). A cell off the board must not reach CellBit, as its bit could stand for
// another cell or lie outside the mask; it only clears wholeOnBoard.
Placement PlaceCells(const ShapeKernel& shape, int row, int col) {
    Placement p;
    for (int i = 0; i < shape.cellCount; ++i) {
        const int r = row + shape.cellOffset[i] / kGridSize;
        const int c = col + shape.cellOffset[i] % kGridSize;
        if (IsOnGrid(r, c))
            p.onBoard |= uint64_t{1} << CellBit(r, c);
        else
            p.wholeOnBoard = false;
    }
    return p;
}

}  // namespace

float CalcScore(const WorkingGrid& map, int blockIdx, int range, int row, int col) {
    const std::vector<int>* offsets = BlockShapes::Offsets(blockIdx);
    if (offsets == nullptr) return kNoFit;
    // Built anew for the caller's range, whereas CheckPlanes and CheckLine take the kernel that
    // GetShapeKernel holds for the id.
    const ShapeKernel shape = BuildShapeKernel(blockIdx, *offsets, range);
    const Placement cells = PlaceCells(shape, row, col);
    const BoardView view(map);
    if (!cells.wholeOnBoard || !view.IsFree(cells.onBoard)) return kNoFit;
    return view.FitScore(shape, CellBit(row, col), cells.onBoard);
}

float CheckPlanes(const WorkingGrid& planeMap, const BlockData4::blockscore& block) {
    const ShapeKernel* shape = GetShapeKernel(block.id);
    if (shape == nullptr) return kNoFit;
    const Placement cells = PlaceCells(*shape, block.location[0], block.location[1]);
    const BoardView view(planeMap);
    if (!cells.wholeOnBoard || !view.IsFree(cells.onBoard)) return kNoFit;
    // Contacts are counted in halves, so a count of 3 gives 1.5.
    return static_cast<float>(view.ContactHalves(*shape, cells.onBoard)) * 0.5f;
}

// Unlike CheckPlanes this doesn't require a fit: cells off the board are dropped, occupied ones
// are not tested, and an unknown shape is measured as no cells at all.
float CheckLine(const WorkingGrid& map, const BlockData4::blockscore& block) {
    const ShapeKernel* shape = GetShapeKernel(block.id);
    const uint64_t cells =
        shape ? PlaceCells(*shape, block.location[0], block.location[1]).onBoard : 0;
    return static_cast<float>(BoardView(map).LineHalves(cells)) * 0.5f;
}

// Overwrites whatever the cells held, so the caller must have checked the fit; an unknown shape
// leaves the map as it was.
void PlaceBlockOnVirtualMap(WorkingGrid& _virtualMap, int theBlock, int row, int col) {
    const std::vector<int>* offsets = BlockShapes::Offsets(theBlock);
    if (offsets == nullptr) return;
    for (int v : *offsets) {
        const int r = row + v / BlockShapes::kGridWidth;
        const int c = col + v % BlockShapes::kGridWidth;
        if (IsOnGrid(r, c)) _virtualMap[r][c] = kCellChosen;
    }
}

// Clears full lines on a copy, then counts the filled cells left: 3 pass, 4 don't. With just row 0
// and column 0 filled, the row is emptied first, the column keeps 7 cells and the answer is false.
bool IsRandomOkay(const WorkingGrid& map) {
    WorkingGrid grid = map;
    for (auto& line : grid) {
        bool full = true;
        for (int code : line) full = full && code > 0;
        if (full) line.fill(kCellEmpty);
    }
    // Columns are judged after the rows were emptied, so a column crossing an
    // emptied row no longer counts as full.
    for (int c = 0; c < kGridSize; ++c) {
        bool full = true;
        for (int r = 0; r < kGridSize; ++r) full = full && grid[r][c] > 0;
        if (full)
            for (int r = 0; r < kGridSize; ++r) grid[r][c] = kCellEmpty;
    }
    int count = 0;
    for (const auto& line : grid)
        for (int code : line) count += code > 0;
    return count < 4;
}

}  // namespace qx
