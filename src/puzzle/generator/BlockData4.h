#pragma once

#include <array>

namespace qx {

// Holder of the search's candidate record (the outer class carries nothing).
class BlockData4 {
  public:
    // One candidate placement: shape id, fit score and anchor [row, column].
    struct blockscore {
        int id = 0;
        float score = 0;
        std::array<int, 2> location{0, 0};

        // Locations are never changed after a candidate is copied, so a value
        // copy behaves like the shared location array of the original design.
        blockscore Copy() const { return *this; }
    };
};

}  // namespace qx
