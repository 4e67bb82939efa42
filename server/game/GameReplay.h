#pragma once

#include <cstdint>

#include "puzzle/LevelDef.h"
#include "puzzle/rules/GameLog.h"
#include "puzzle/rules/GameReplay.h"

// Judging a finished game: the client's log played again on the game's own rules
// library (qx_rules), against the seed and level the server handed out.
namespace qxs::game {

// The game as the server started it.
struct StartedGame {
    uint64_t seed = 0;
    int level = 0;
};

// A seed of 64 random bits, so that no client can choose or foresee its pieces.
uint64_t NewGameSeed();

// Accepts the log only when it is of this game and its replay reaches the claimed end.
qx::ReplayVerdict JudgeGame(const qx::GameLog& log, const StartedGame& game,
                            const qx::LevelDef& level);

}  // namespace qxs::game
