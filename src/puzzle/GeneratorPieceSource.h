#pragma once

#include <memory>

#include "puzzle/PieceSource.h"
#include "puzzle/generator/BlockGenerator.h"
#include "puzzle/generator/RandomSource.h"

namespace qx {

// The game's piece source: sets made by the piece generator. Shapes and
// whether each was drawn at random come from the generator; the colour and
// any target are left to the game's painting rule.
class GeneratorPieceSource : public IPieceSource {
  public:
    // A null source means the platform's cryptographic source.
    explicit GeneratorPieceSource(std::shared_ptr<RandomSource> random = nullptr)
        : generator_(std::move(random)) {}

    // Takes the scene's slot positions, lets the generator shift them for the
    // screen ratio and hands the result back to the game.
    void InitBlockGenerator(float screenRatio, SlotPositions& slotPositions) override;
    engine::Routine GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int difficulty,
                              board::Grid currentMap) override;

    const BlockGenerator& generator() const { return generator_; }

  private:
    BlockGenerator generator_;
};

}  // namespace qx
