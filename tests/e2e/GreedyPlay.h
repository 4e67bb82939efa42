#pragma once

#include <cstddef>
#include <functional>

#include "ClientDriver.h"
#include "GreedyBot.h"
#include "PieceDrag.h"
#include "StepUntil.h"
#include "core/Runtime.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/DropDriver.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/GameScript.h"

namespace e2e {

// Plays a chosen move on the board; answers false when it could not.
using PlayMove = std::function<bool(qx::BlockBehavior& piece, int row, int col)>;

// Plays a move through the drop driver: the board's own hover and drop path,
// without a finger's geometry, so the piece lands exactly where chosen.
inline PlayMove ThroughTheDropDriver(engine::Runtime& runtime, qx::MapBehavior& board) {
    return [&runtime, &board](qx::BlockBehavior& piece, int row, int col) {
        if (!qx::DropDriver::Hover(board, piece, row, col).ok) return false;
        qx::DropDriver::Release(piece);
        runtime.Step(1.0f / 60);
        return true;
    };
}

// Where the greedy bot's play ended: after `drops` drops, `stuck` when no held
// piece fitted the board, `refused` when the chosen move could not be played.
struct GreedyPlay {
    int drops = 0;
    bool stuck = false;
    bool refused = false;
};

// The greedy bot plays the game on screen until `over` or `maxDrops` drops:
// each move chosen from the board and the held pieces, played by `play` (a
// finger's drag when none is given), then left to settle.
inline GreedyPlay PlayGreedily(engine::Runtime& runtime, qx::GameScript& game, int maxDrops,
                               const std::function<bool()>& over, const PlayMove& play = {}) {
    GreedyPlay result;
    for (; result.drops < maxDrops && !over(); ++result.drops) {
        const auto move = qx::sim::ChooseMove(game.mapScript->CopyMapState(), qx::sim::Held(game));
        if (!move) {
            result.stuck = true;
            break;
        }
        qx::BlockBehavior& piece = *game.currBlocks[static_cast<size_t>(move->slot)];
        if (!play) {
            DragOnto(runtime, piece, move->row, move->col, *game.mapScript);
        } else if (!play(piece, move->row, move->col)) {
            result.refused = true;
            break;
        }
        StepUntil(runtime, [&] { return !game.HasPendingWork(); }, "the drop to settle");
    }
    return result;
}

}  // namespace e2e
