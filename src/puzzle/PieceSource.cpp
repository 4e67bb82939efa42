/*
 * Fills a set with three pieces of random shape, leaving colour and target to the game and taking
 * no account of difficulty or board.
 */
#include "puzzle/PieceSource.h"

#include "puzzle/BlockShapes.h"

namespace qx {

engine::Routine RandomPieceSource::GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret, int,
                                             board::Grid) {
    ret->value.clear();
    for (int slot = 0; slot < 3; ++slot)
        ret->value.push_back({randomRange_(BlockShapes::kFirstId, BlockShapes::kLastOfferedId), 0,
                              std::nullopt, true});
    co_return;
}

}  // namespace qx
