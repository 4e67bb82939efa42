#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

// Makes the sets of three pieces. The game hands it a snapshot of the board
// and the difficulty (higher: fewer helpful pieces) and waits for the answer.
class IPieceSource {
  public:
    virtual ~IPieceSource() = default;
    virtual void InitBlockGenerator() {}
    virtual engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret,
                                      int difficulty, board::Grid currentMap) = 0;
};

// Three shapes drawn uniformly from the offered ids, without looking at the board.
class RandomPieceSource : public IPieceSource {
  public:
    using RandomRange = std::function<int(int min, int max)>;
    explicit RandomPieceSource(RandomRange randomRange) : randomRange_(std::move(randomRange)) {}

    engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int difficulty,
                              board::Grid currentMap) override;

  private:
    RandomRange randomRange_;
};

}  // namespace qx
