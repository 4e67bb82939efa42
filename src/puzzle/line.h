#pragma once

#include <array>

#include "puzzle/MapCodes.h"

namespace qx {

// One row of the board's state grid.
class line {
  public:
    std::array<int, board::kSize> oneLine{};

    line Clone() const { return *this; }
};

}  // namespace qx
