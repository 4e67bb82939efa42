#pragma once

#include <vector>

namespace qx {

// The 72 piece shapes. A shape is a list of cell offsets in a grid five cells
// wide: offset v is v / 5 rows below and v % 5 columns right of the anchor,
// the top-left corner of the shape's bounding grid.
class BlockShapes {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 72;
    static constexpr int kLastOfferedId = 39;  // ids above are never offered in play
    static constexpr int kGridWidth = 5;

    // A fresh list on every call; empty for an id without a shape.
    static std::vector<int> GetBlockShape(int id);
    // Number of cells (the piece's blockNum); 0 for an unknown id.
    static int CellCount(int id);
    // The offsets without copying; null for an unknown id.
    static const std::vector<int>* Offsets(int id);
};

}  // namespace qx
