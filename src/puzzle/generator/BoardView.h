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

    // Anchors at which the whole shape lies on the board over free cells.
    uint64_t FreeAnchors(const ShapeKernel& shape) const;
    // Anchors at which some cell of the shape would touch nothing, not even
    // at a corner (the fit score is then -9, unless the shape is a square).
    uint64_t LonelyAnchors(const ShapeKernel& shape) const;

    // The fit score of a placement whose cells (`cells`, on the board and
    // free) start at `anchorBit` (row * 8 + column, possibly negative).
    float FitScore(const ShapeKernel& shape, int anchorBit, uint64_t cells) const {
        if (shape.canBeLonely && (cells & isolated_) != 0) return -9.0f;
        return ContactSum(shape, anchorBit);
    }
    // The fit score's sum for a placement known not to be lonely: the
    // shape's terms in order, read from the planes at the anchor.
    float ContactSum(const ShapeKernel& shape, int anchorBit) const {
        float total = 0;
        for (int i = 0; i < shape.termCount; ++i) total += planes_[anchorBit + shape.terms[i]];
        return total;
    }
    // The planes (kPlaneCount of kPlaneStride entries, TermPlane order): per
    // cell, +1 beside a chosen piece, -1 beside nothing, 0 beside a candidate
    // mark or the edge, for each side; then the filled contact (1.01 per
    // filled side neighbour, summed in single precision), whole and halved.
    // Entries past the 64 cells hold 0.
    const float* planes() const { return planes_; }

    // Anchors (of the shape's own) at which some cell of the shape covers a cell of `cells`.
    uint64_t AnchorsCovering(const ShapeKernel& shape, uint64_t cells) const;
    // Cells whose covering can change the contact or the lines measure: those
    // beside a filled or chosen cell, and the missing cells of lines one piece
    // could complete. A placement covering none of them has no contact and
    // the grid's own lines.
    uint64_t NotableCells() const { return touching_ | completing_; }
    // The missing cells of lines one piece could complete: a placement
    // covering none of them has the grid's own lines.
    uint64_t CompletingCells() const { return completing_; }

    // Twice the contact measure (side neighbours holding 2 count 1, holding 1
    // count 1 or a half), as an integer.
    int ContactHalves(const ShapeKernel& shape, uint64_t cells) const;
    // Twice the lines measure: the number of full rows and columns once the
    // candidate marks of the grid are cleared and `cells` are covered.
    int LineHalves(uint64_t cells) const {
        return (cells & completing_) ? CountLineHalves(cells) : baseLineHalves_;
    }

  private:
    int CountLineHalves(uint64_t cells) const;
    void FillPlanes(const uint64_t (&plus)[4], const uint64_t (&minus)[4]);

    uint64_t free_ = 0;        // codes 0 or less
    uint64_t filled_ = 0;      // code 1
    uint64_t chosen_ = 0;      // code 2
    uint64_t lineCells_ = 0;   // count toward a full line: above 0 and not a candidate mark
    uint64_t isolated_ = 0;    // free cells: no side or corner neighbour holds 1 or 2
    uint64_t touching_ = 0;    // some side neighbour holds 1 or 2
    uint64_t completing_ = 0;  // missing cells of lines that one piece could complete
    int baseLineHalves_ = 0;   // full lines without any piece
    uint64_t chosenBeside_[4] = {};  // per side: cells whose neighbour there holds 2
    uint64_t filledBeside_[4] = {};  // per side: cells whose neighbour there holds 1
    alignas(32) float planes_[kPlaneCount * kPlaneStride];
};

}  // namespace qx
