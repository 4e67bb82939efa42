/*
 * Simulates dragging a piece onto the board without a pointer. Hover works in two passes: it first
 * tests each target cell, then marks the piece as picked and enters its cells into the board cells
 * under them. Release comes after a successful Hover and ends the press, leaving the drop to the
 * board.
 */
#include "puzzle/DropDriver.h"

#include "puzzle/BlockBehavior.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"

namespace qx {

namespace {

std::string CellText(int row, int col) {
    return "cell (" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

// Why the piece cell at (row, col) cannot land, or "" when it can.
std::string Obstacle(const MapBehavior& board, int row, int col) {
    // The bounds test comes first, so GetMapState is asked only about coordinates on the board.
    if (row < 0 || row >= board::kSize || col < 0 || col >= board::kSize)
        return CellText(row, col) + " is off the board";
    switch (board.GetMapState(row, col)) {
        case board::kStateEmpty:
            return "";
        case board::kStateLocked:
            return CellText(row, col) + " is locked";
        default:
            return CellText(row, col) + " is filled";
    }
}

}  // namespace

DropDriver::Result DropDriver::Hover(MapBehavior& board, BlockBehavior& piece, int row, int col) {
    const auto& cells = piece.cells();
    const auto& shape = piece.blockShape;
    // The second pass pairs shape[i] with cells[i], so the two lists must have the same length.
    if (cells.size() != shape.size() || shape.empty()) return {false, "the piece has no shape"};
    for (int v : shape) {
        // A shape value packs a row and a column: 7 is row 1, column 2, so an anchor at (3, 4)
        // tests cell (4, 6).
        std::string obstacle =
            Obstacle(board, row + v / BlockShapes::kGridWidth, col + v % BlockShapes::kGridWidth);
        if (!obstacle.empty()) return {false, obstacle};
    }

    piece.state = 1;
    piece.picked = true;
    board.SetCurrPickedBlock(&piece);
    for (size_t i = 0; i < shape.size(); ++i) {
        const int r = row + shape[i] / BlockShapes::kGridWidth;
        const int c = col + shape[i] % BlockShapes::kGridWidth;
        if (MapBlock* cell = board.mapBlocks[board::CellIndex(r, c)])
            cell->OnPieceCellEnter(*cells[i]);
    }
    // The undo loop walks a copy of collidingBlocks, so the list itself may change while cells are
    // taken out of it.
    if (!board.CanPlaceBlockOnMap()) {
        // Every target cell was empty, so this means the board's cells are not
        // laid out as a full board; undo the hover and refuse.
        for (auto* cell : std::vector<MapBlock*>(board.collidingBlocks))
            board.SetCollidingBlock(*cell, false);
        board.SetCurrPickedBlock(nullptr);
        piece.state = 0;
        piece.picked = false;
        return {false, "the board did not accept the piece"};
    }
    return {true, ""};
}

void DropDriver::Release(BlockBehavior& piece) {
    // picked and the board's hovered cells stay as Hover left them, for the evaluation that
    // performs the drop.
    piece.state = 0;
}

}  // namespace qx
