#pragma once

#include <cstdint>
#include <vector>

namespace qx {

// Bit of a board cell in a 64-bit cell set: row * 8 + column.
inline constexpr int CellBit(int row, int col) {
    return row * 8 + col;
}

// Side directions in the order the fit score visits them.
enum SideBit : uint8_t { kSideUp = 1, kSideDown = 2, kSideLeft = 4, kSideRight = 8 };

// The per-cell tables of a digested grid (BoardView), one plane each: what a
// cell's side neighbour on each side adds to a fit score, and the cell's
// filled contact, whole and halved.
enum TermPlane : int { kPlaneUp, kPlaneDown, kPlaneLeft, kPlaneRight, kPlaneContact, kPlaneContactHalf, kPlaneCount };
// Entries per plane: the 64 cells and room for reading the terms of any
// shape at every anchor of the board, even one that leaves the board.
constexpr int kPlaneStride = 104;

// A shape prepared for the search: its cells as bit offsets from the anchor,
// which of each cell's sides touch the shape itself, and the two rules that
// depend on the id (never lonely, halved contact).
struct ShapeKernel {
    static constexpr int kMaxCells = 9;
    static constexpr int kMaxTerms = kMaxCells * 5;

    int id = 0;
    int cellCount = 0;
    int height = 0;                     // rows of the bounding grid
    int width = 0;                      // columns of the bounding grid
    uint64_t mask = 0;                  // the cells with the anchor at (0, 0)
    uint64_t anchors = 0;               // anchors that keep the whole bounding grid on the board
    int8_t cellOffset[kMaxCells] = {};  // CellBit(v / 5, v % 5), in offset order
    uint8_t ownSides[kMaxCells] = {};   // SideBit set: that neighbour is a cell of the shape
    bool canBeLonely = true;            // false for the two squares (ids 10 and 11)
    bool halvesContact = false;         // the diagonal pairs and threes and the straight fives
    // The fit score's additions in the rule's order: per cell, its sides not
    // shared with the shape (up, down, left, right), then its contact. Each is
    // an index into the planes for the anchor at bit 0:
    // kPlaneStride * plane + cellOffset.
    int16_t terms[kMaxTerms] = {};
    int termCount = 0;

    // Cells when anchored at `anchorBit`; the anchor must leave the whole
    // bounding grid on the board.
    uint64_t MaskAt(int anchorBit) const { return mask << anchorBit; }
};

// Built from the first `cellCount` offsets of a shape's list (the whole shape
// in every real use).
ShapeKernel BuildShapeKernel(int id, const std::vector<int>& offsets, int cellCount);

// The prepared shapes 1..72, built once and stored in id order (the kernel
// of id n + 1 follows that of id n); null for any other id.
const ShapeKernel* GetShapeKernel(int id);

}  // namespace qx
