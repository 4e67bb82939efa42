#include "puzzle/generator/BoardView.h"

#include <array>
#include <bit>

namespace qx {
namespace {

constexpr uint64_t kColumn0 = 0x0101010101010101ull;
constexpr uint64_t kColumn7 = kColumn0 << 7;
constexpr float kFilledContact = 1.01f;

// Cells beside (not diagonal to) any cell of the set.
uint64_t SideNeighbours(uint64_t set) {
    return (set >> 8) | (set << 8) | ((set >> 1) & ~kColumn7) | ((set << 1) & ~kColumn0);
}

uint64_t CornerNeighbours(uint64_t set) {
    const uint64_t across = ((set >> 1) & ~kColumn7) | ((set << 1) & ~kColumn0);
    return (across >> 8) | (across << 8);
}

// Per side, in visiting order (up, down, left, right): the cells whose
// neighbour on that side lies in the set.
struct Sides {
    uint64_t of[4];
};

Sides SidesIn(uint64_t set) {
    return {{set << 8, set >> 8, (set << 1) & ~kColumn0, (set >> 1) & ~kColumn7}};
}

// [beside a chosen piece][beside a cell that takes one away]
constexpr float kDeltas[2][2] = {{0.0f, -1.0f}, {1.0f, 0.0f}};

// Contact summed the way the fit score sums it: one addition per neighbour.
constexpr std::array<float, 5> BuildContactSums() {
    std::array<float, 5> sums{};
    float g = 0;
    for (int k = 1; k < 5; ++k) {
        g += kFilledContact;
        sums[k] = g;
    }
    return sums;
}

constexpr std::array<float, 5> kContactSums = BuildContactSums();

}  // namespace

BoardView::BoardView(const WorkingGrid& grid) {
    uint64_t marks = 0;  // candidate marks (3)
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            const uint64_t bit = uint64_t{1} << CellBit(r, c);
            const int code = grid[r][c];
            if (code <= 0) free_ |= bit;
            if (code == kCellFilled) filled_ |= bit;
            if (code == kCellChosen) chosen_ |= bit;
            if (code == kCellCandidate) marks |= bit;
            if (code > 0 && code != kCellCandidate) lineCells_ |= bit;
        }
    }
    // As a side neighbour: 2 adds 1, 1 adds to the contact, 3 and off the
    // board add nothing, anything else takes 1 away.
    const uint64_t touching = filled_ | chosen_;
    const uint64_t lacking = ~(touching | marks);
    const Sides plus = SidesIn(chosen_), minus = SidesIn(lacking), filled = SidesIn(filled_);
    for (int p = 0; p < 64; ++p) {
        CellSides& s = sides_[p];
        int filledSides = 0, chosenSides = 0;
        for (int d = 0; d < 4; ++d) {
            s.delta[d] = kDeltas[(plus.of[d] >> p) & 1][(minus.of[d] >> p) & 1];
            filledSides += (filled.of[d] >> p) & 1;
            chosenSides += (plus.of[d] >> p) & 1;
        }
        s.contact = kContactSums[filledSides];
        s.contactHalf = s.contact * 0.5f;
        contact_[p] = {static_cast<int8_t>(2 * chosenSides + 2 * filledSides),
                       static_cast<int8_t>(2 * chosenSides + filledSides)};
    }
    touching_ = SideNeighbours(touching);
    isolated_ = ~(touching_ | CornerNeighbours(touching));
    // A piece spans at most five cells of a line, so only lines missing five
    // cells or fewer can be completed by one.
    for (int i = 0; i < kGridSize; ++i) {
        const uint64_t row = uint64_t{0xFF} << (8 * i), col = kColumn0 << i;
        for (uint64_t line : {row, col}) {
            const uint64_t missing = line & ~lineCells_;
            if (std::popcount(missing) <= 5) completing_ |= missing;
        }
    }
    baseLineHalves_ = CountLineHalves(0);
}

uint64_t BoardView::FreeAnchors(const ShapeKernel& shape) const {
    uint64_t anchors = shape.anchors;
    for (int i = 0; i < shape.cellCount; ++i) anchors &= free_ >> shape.cellOffset[i];
    return anchors;
}

uint64_t BoardView::LonelyAnchors(const ShapeKernel& shape) const {
    if (!shape.canBeLonely) return 0;
    uint64_t anchors = 0;
    for (int i = 0; i < shape.cellCount; ++i) anchors |= isolated_ >> shape.cellOffset[i];
    return anchors & shape.anchors;
}

float BoardView::ContactSum(const ShapeKernel& shape, int anchorBit) const {
    float total = 0;
    for (int i = 0; i < shape.cellCount; ++i) {
        const CellSides& s = sides_[anchorBit + shape.cellOffset[i]];
        const uint8_t own = shape.ownSides[i];
        // Same additions in the same order as the rule: float rounding depends on it.
        if (!(own & kSideUp)) total += s.delta[0];
        if (!(own & kSideDown)) total += s.delta[1];
        if (!(own & kSideLeft)) total += s.delta[2];
        if (!(own & kSideRight)) total += s.delta[3];
        total += shape.halvesContact ? s.contactHalf : s.contact;
    }
    return total;
}

int BoardView::ContactHalves(const ShapeKernel& shape, uint64_t cells) const {
    if ((cells & touching_) == 0) return 0;
    // A shape's own cells are never 1 or 2, so each cell counts on its own.
    int total = 0;
    for (uint64_t left = cells; left != 0; left &= left - 1) {
        const CellContact& c = contact_[std::countr_zero(left)];
        total += shape.halvesContact ? c.halved : c.whole;
    }
    return total;
}

int BoardView::CountLineHalves(uint64_t cells) const {
    const uint64_t x = lineCells_ | cells;
    uint64_t rows = x & (x >> 1);  // bit 8r survives when byte r (row r) is all ones
    rows &= rows >> 2;
    rows &= rows >> 4;
    uint64_t cols = x & (x >> 32);  // bit c survives when column c is set in every row
    cols &= cols >> 16;
    cols &= cols >> 8;
    return std::popcount(rows & kColumn0) + std::popcount(cols & 0xFFu);
}

}  // namespace qx
