/*
 * Draws game seeds and judges finished games by replaying their logs.
 */
#include "game/GameReplay.h"

#include <sodium.h>

namespace qxs::game {

uint64_t NewGameSeed() {
    uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

qx::ReplayVerdict JudgeGame(const qx::GameLog& log, const StartedGame& game,
                            const qx::LevelDef& level) {
    // Compared before the replay, since a log that is consistent in itself could still belong to
    // another seed or level.
    if (log.seed != game.seed || log.level != game.level) {
        qx::ReplayVerdict verdict;
        verdict.reason = "the log is not of this game (seed or level differ)";
        return verdict;
    }
    return qx::ReplayGameLog(log, level);
}

}  // namespace qxs::game
