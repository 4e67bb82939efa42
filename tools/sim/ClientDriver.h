#pragma once

#include <vector>

#include "GreedyBot.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"

namespace qx::sim {

// Driving a game component without a screen: a stepped clock and the held pieces.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;
inline constexpr int kMaxSettleFrames = 60 * 60;

// Steps frames until the rules have nothing under way (end check, new set).
inline void Settle(engine::Runtime& runtime, const GameScript& game) {
    for (int i = 0; i < kMaxSettleFrames && game.HasPendingWork(); ++i) runtime.Step(kFrameSeconds);
}

// The shapes of the pieces still offered, by slot.
inline HeldShapes Held(const GameScript& game) {
    HeldShapes held{};
    const std::vector<BlockBehavior*> pieces = game.HeldBlocks();
    for (int slot = 0; slot < GameScript::kSlotCount; ++slot) {
        BlockBehavior* piece = game.currBlocks[slot].get();
        for (BlockBehavior* p : pieces)
            if (p == piece) held[slot] = &piece->blockShape;
    }
    return held;
}

}  // namespace qx::sim
