/*
 * Turns each shape's list of offsets into a ShapeKernel: a 64-bit cell mask, the set of allowed
 * anchors and the table indices whose values make up a fit score. BuildShapeKernel prepares one
 * shape cell by cell. GetShapeKernel prepares the whole range of ids on its first valid or invalid
 * call and from then on hands out pointers into that one static array.
 */
#include "puzzle/generator/ShapeKernel.h"

#include <algorithm>
#include <array>

#include "puzzle/BlockShapes.h"

namespace qx {
namespace {

// Ids 0..15 whose contact with filled cells counts half: 4, 5, 8, 9, 14, 15.
constexpr uint32_t kHalfContactIds = 0xC330;

// The column check prevents wrapping: on a grid five wide, row 1, column -1 would give 4, the
// number of row 0, column 4. Only the first `count` offsets are searched, so cells cut off a
// shortened shape are not its own.
bool HasOffset(const std::vector<int>& offsets, int count, int row, int col) {
    if (row < 0 || col < 0 || col >= BlockShapes::kGridWidth) return false;
    const int v = row * BlockShapes::kGridWidth + col;
    return std::find(offsets.begin(), offsets.begin() + count, v) != offsets.begin() + count;
}

std::array<ShapeKernel, BlockShapes::kLastId + 1> BuildAll() {
    std::array<ShapeKernel, BlockShapes::kLastId + 1> all{};
    for (int id = BlockShapes::kFirstId; id <= BlockShapes::kLastId; ++id) {
        const std::vector<int>& offsets = *BlockShapes::Offsets(id);
        all[id] = BuildShapeKernel(id, offsets, static_cast<int>(offsets.size()));
    }
    return all;
}

// For example, the left plane (2) and cell offset 9 give 104 * 2 + 9 = 217.
void AddTerm(ShapeKernel& k, TermPlane plane, int cell) {
    k.terms[k.termCount++] = static_cast<int16_t>(kPlaneStride * plane + k.cellOffset[cell]);
}

// Needs the cell's ownSides and cellOffset and the shape's halvesContact to be set already. A cell
// adds at most five terms, which is what kMaxTerms reserves.
void AddTerms(ShapeKernel& k, int cell) {
    const uint8_t own = k.ownSides[cell];
    if (!(own & kSideUp)) AddTerm(k, kPlaneUp, cell);
    if (!(own & kSideDown)) AddTerm(k, kPlaneDown, cell);
    if (!(own & kSideLeft)) AddTerm(k, kPlaneLeft, cell);
    if (!(own & kSideRight)) AddTerm(k, kPlaneRight, cell);
    AddTerm(k, k.halvesContact ? kPlaneContactHalf : kPlaneContact, cell);
}

}  // namespace

ShapeKernel BuildShapeKernel(int id, const std::vector<int>& offsets, int cellCount) {
    ShapeKernel k;
    k.id = id;
    // Keeps the fixed arrays of kMaxCells entries and the offset list from being overrun.
    k.cellCount = std::clamp(cellCount, 0, std::min<int>(ShapeKernel::kMaxCells, offsets.size()));
    k.canBeLonely = !(id == 10 || id == 11);
    k.halvesContact = id >= 0 && id < 16 && ((kHalfContactIds >> id) & 1u);
    for (int i = 0; i < k.cellCount; ++i) {
        const int row = offsets[i] / BlockShapes::kGridWidth;
        const int col = offsets[i] % BlockShapes::kGridWidth;
        k.height = std::max(k.height, row + 1);
        k.width = std::max(k.width, col + 1);
        // Changes from the shape grid's width to the board's: offset 7 is row 1, column 2, so bit
        // 10.
        k.mask |= uint64_t{1} << CellBit(row, col);
        k.cellOffset[i] = static_cast<int8_t>(CellBit(row, col));
        uint8_t own = 0;
        if (HasOffset(offsets, k.cellCount, row - 1, col)) own |= kSideUp;
        if (HasOffset(offsets, k.cellCount, row + 1, col)) own |= kSideDown;
        if (HasOffset(offsets, k.cellCount, row, col - 1)) own |= kSideLeft;
        if (HasOffset(offsets, k.cellCount, row, col + 1)) own |= kSideRight;
        k.ownSides[i] = own;
        AddTerms(k, i);
    }
    // A shape cut down to no cells still needs its anchor on the board.
    const int rows = std::max(k.height, 1), cols = std::max(k.width, 1);
    // A shape 2 rows high and 3 columns wide gets rows 0..6 and columns 0..5, so 42 anchors.
    for (int r = 0; r + rows <= 8; ++r)
        for (int c = 0; c + cols <= 8; ++c) k.anchors |= uint64_t{1} << CellBit(r, c);
    return k;
}

const ShapeKernel* GetShapeKernel(int id) {
    static const auto kAll = BuildAll();
    if (id < BlockShapes::kFirstId || id > BlockShapes::kLastId) return nullptr;
    return &kAll[id];
}

}  // namespace qx
