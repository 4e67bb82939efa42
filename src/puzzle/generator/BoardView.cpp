#include "puzzle/generator/BoardView.h"

#include <array>
#include <bit>
#include <cstring>

#include "puzzle/generator/Lanes.h"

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
void SidesIn(uint64_t set, uint64_t (&of)[4]) {
    of[0] = set << 8;
    of[1] = set >> 8;
    of[2] = (set << 1) & ~kColumn0;
    of[3] = (set >> 1) & ~kColumn7;
}

// The rule sums the filled contact one neighbour at a time; for up to four
// neighbours each sum rounds to the same float as the count times 1.01, so
// the planes may multiply.
constexpr bool SumsEqualMultiples() {
    float g = 0;
    for (int k = 1; k <= 4; ++k) {
        g += kFilledContact;
        if (g != static_cast<float>(k) * kFilledContact) return false;
    }
    return true;
}
static_assert(SumsEqualMultiples());

// Cells `first` to `first` + kLaneCount - 1 of a cell set as lanes of 0 and 1.
Lanes CellFlags(uint64_t set, int first) {
    return kLaneTables.flags[LaneBits(set, first)];
}

}  // namespace

BoardView::BoardView(const WorkingGrid& grid) {
    // Locals, so that the sets stay in registers while the grid is read.
    uint64_t free = 0, filled = 0, chosen = 0, marks = 0;  // marks: candidates (3)
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            const int bit = CellBit(r, c);
            const int code = grid[r][c];
            free |= uint64_t{code <= 0} << bit;
            filled |= uint64_t{code == kCellFilled} << bit;
            chosen |= uint64_t{code == kCellChosen} << bit;
            marks |= uint64_t{code == kCellCandidate} << bit;
        }
    }
    free_ = free;
    filled_ = filled;
    chosen_ = chosen;
    lineCells_ = ~(free | marks);
    // As a side neighbour: 2 adds 1, 1 adds to the contact, 3 and off the
    // board add nothing, anything else takes 1 away.
    const uint64_t touching = filled_ | chosen_;
    uint64_t lacking[4];
    SidesIn(chosen_, chosenBeside_);
    SidesIn(filled_, filledBeside_);
    SidesIn(~(touching | marks), lacking);
    FillPlanes(chosenBeside_, lacking);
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

void BoardView::FillPlanes(const uint64_t (&plus)[4], const uint64_t (&minus)[4]) {
    for (int at = 0; at < 64; at += kLaneCount) {
        for (int side = 0; side < 4; ++side)
            StoreLanes(planes_ + kPlaneStride * side + at,
                       CellFlags(plus[side], at) - CellFlags(minus[side], at));
        const Lanes filledSides = CellFlags(filledBeside_[0], at) + CellFlags(filledBeside_[1], at) +
                                  CellFlags(filledBeside_[2], at) + CellFlags(filledBeside_[3], at);
        const Lanes contact = filledSides * kFilledContact;
        StoreLanes(planes_ + kPlaneStride * kPlaneContact + at, contact);
        StoreLanes(planes_ + kPlaneStride * kPlaneContactHalf + at, contact * 0.5f);
    }
    for (int plane = 0; plane < kPlaneCount; ++plane)
        std::memset(planes_ + kPlaneStride * plane + 64, 0, (kPlaneStride - 64) * sizeof(float));
}

uint64_t BoardView::FreeAnchors(const ShapeKernel& shape) const {
    uint64_t anchors = shape.anchors;
    for (int i = 0; i < shape.cellCount; ++i) anchors &= free_ >> shape.cellOffset[i];
    return anchors;
}

uint64_t BoardView::LonelyAnchors(const ShapeKernel& shape) const {
    return shape.canBeLonely ? AnchorsCovering(shape, isolated_) : 0;
}

uint64_t BoardView::AnchorsCovering(const ShapeKernel& shape, uint64_t cells) const {
    uint64_t anchors = 0;
    for (int i = 0; i < shape.cellCount; ++i) anchors |= cells >> shape.cellOffset[i];
    return anchors & shape.anchors;
}

int BoardView::ContactHalves(const ShapeKernel& shape, uint64_t cells) const {
    if ((cells & touching_) == 0) return 0;
    // A shape's own cells are never 1 or 2, so each side of each cell counts on its own.
    int chosen = 0, filled = 0;
    for (int side = 0; side < 4; ++side) {
        chosen += std::popcount(cells & chosenBeside_[side]);
        filled += std::popcount(cells & filledBeside_[side]);
    }
    return 2 * chosen + (shape.halvesContact ? filled : 2 * filled);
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
