/*
 * Adapts the piece generator to the game's piece source: slot positions are rounded to integers,
 * shifted by the generator and written back, and each pick becomes a piece order without a colour
 * or target.
 */
#include "puzzle/GeneratorPieceSource.h"

#include <cmath>

namespace qx {

void GeneratorPieceSource::InitBlockGenerator(float screenRatio, SlotPositions& slotPositions) {
    for (size_t slot = 0; slot < slotPositions.size(); ++slot) {
        const engine::Vec3& p = slotPositions[slot];
        // lround takes the nearest integer, where a plain cast would cut toward zero: -224.6
        // becomes -225, not -224.
        generator_.blockInitPos[slot] = {static_cast<int>(std::lround(p.x)),
                                         static_cast<int>(std::lround(p.y)),
                                         static_cast<int>(std::lround(p.z))};
    }
    generator_.InitBlockGenerator(screenRatio);
    for (size_t slot = 0; slot < slotPositions.size(); ++slot) {
        const SlotPosition& p = generator_.blockInitPos[slot];
        slotPositions[slot] = {static_cast<float>(p.x), static_cast<float>(p.y),
                               static_cast<float>(p.z)};
    }
}

engine::Routine GeneratorPieceSource::GetBlocks(std::shared_ptr<engine::Returnable<PieceSet>> ret,
                                                int difficulty, board::Grid currentMap) {
    auto picks = engine::MakeReturnable<BlockSet>();
    co_await generator_.GetBlocks(picks, difficulty, currentMap);
    // The old content goes first, so a reused box ends up with this call's picks alone, in the
    // generator's order.
    ret->value.clear();
    for (const BlockPick& pick : picks->value)
        ret->value.push_back({pick.blockId, 0, std::nullopt, pick.isRandom});
}

}  // namespace qx
