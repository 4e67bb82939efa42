#pragma once

#include "puzzle/MapBlock.h"

namespace qx {

// Cell type of the tutorial layout; it behaves exactly as a board cell.
class MapBlock_Tutorial : public MapBlock {
  public:
    using MapBlock::MapBlock;
};

}  // namespace qx
