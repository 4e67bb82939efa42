#pragma once

#include <cstdint>

#include "puzzle/generator/ShapeKernel.h"
#include "puzzle/generator/WorkingGrid.h"

namespace qx {

// A working grid digested once so that every placement can be measured from
// bit sets and per-cell tables instead of a fresh 8x8 copy. The three measures
// give exactly the figures of the straightforward rules, float bits included.
class BoardView {
public:
    explicit BoardView(const WorkingGrid& grid);

    // Every cell of `cells` may be covered (holds 0 or less).
    bool IsFree(uint64_t cells) const { return (cells & ~free_) == 0; }

    // The fit score of a placement whose cells (`cells`, on the board and
    // free) start at `anchorBit` (row * 8 + column, possibly negative).
    float FitScore(const ShapeKernel& shape, int anchorBit, uint64_t cells) const;
    // Twice the contact measure (side neighbours holding 2 count 1, holding 1
    // count 1 or a half), as an integer.
    int ContactHalves(const ShapeKernel& shape, uint64_t cells) const;
    // Twice the lines measure: the number of full rows and columns once the
    // candidate marks of the grid are cleared and `cells` are covered.
    int LineHalves(uint64_t cells) const;

private:
    // What a cell's side neighbours do to a fit score, sides in visiting order.
    struct CellSides {
        float delta[4];     // +1 beside a chosen piece, -1 beside nothing, 0 off the board
        float contact;      // 1.01 per filled side neighbour, summed in single precision
        float contactHalf;  // the same, halved
    };

    uint64_t free_ = 0;       // codes 0 or less
    uint64_t filled_ = 0;     // code 1
    uint64_t chosen_ = 0;     // code 2
    uint64_t lineCells_ = 0;  // count toward a full line: above 0 and not a candidate mark
    uint64_t isolated_ = 0;   // no side or corner neighbour holds 1 or 2
    CellSides sides_[64];
};

}  // namespace qx
