#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/Math.h"
#include "puzzle/MapCodes.h"
#include "routine/Returnable.h"
#include "routine/Routine.h"

namespace qx {

// One piece of a set, as a source picks it.
struct PieceOrder {
    int shapeId = 1;
    int colorNum = 0;           // 1..7; 0 lets the game draw the colour
    std::optional<int> target;  // set: the first cell carries it (-1 none); empty: the game's rule
    bool isRandom = true;       // drawn at random rather than found by a search
};

using PieceSet = std::vector<PieceOrder>;  // slot 0, 1, 2; a shorter set leaves slots empty
using SlotPositions = std::array<engine::Vec3, 3>;

// Makes the sets of three pieces. The game hands it a snapshot of the board
// and the difficulty (higher: fewer helpful pieces) and waits for the answer.
class IPieceSource {
  public:
    virtual ~IPieceSource() = default;
    // Once per game, before the first set: the source may move the slot start
    // positions the scene gave for this screen ratio.
    virtual void InitBlockGenerator(float /*screenRatio*/, SlotPositions& /*slotPositions*/) {}
    virtual engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret,
                                      int difficulty, board::Grid currentMap) = 0;
};

}  // namespace qx
