#pragma once

#include <functional>
#include <vector>

#include "puzzle/PieceSource.h"

namespace qx::sim {

// Offers the script's own pieces: each new set holds the next three drops
// of the script after the one being played, so that the end check's game
// over test sees the pieces the player will really be holding.
class ScriptedPieces : public IPieceSource {
  public:
    // `nextDrop` answers the index of the first drop not yet played.
    ScriptedPieces(std::vector<PieceOrder> drops, std::function<int()> nextDrop)
        : drops_(std::move(drops)), nextDrop_(std::move(nextDrop)) {}

    engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int difficulty,
                              board::Grid currentMap) override;

    // The drop index the piece in `slot` was dealt for, or -1.
    int DealtDrop(int slot) const;

  private:
    std::vector<PieceOrder> drops_;
    std::function<int()> nextDrop_;
    int dealtFrom_ = 0;
    int dealtCount_ = 0;
};

}  // namespace qx::sim
