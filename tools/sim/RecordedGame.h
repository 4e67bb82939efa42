#pragma once

#include <cstdint>
#include <optional>

#include "puzzle/LevelDef.h"
#include "puzzle/rules/GameLog.h"

namespace qx::sim {

// A verified game as the client plays it: through GameScript on a board of
// its own, every draw from `seed`, played by the greedy bot, with a rewarded
// advert always ready so that an offered continue is taken. The answer is the
// log the game recorded, with the score it ended on. Given `resumeFrom`, the
// game goes on from that log (of the same seed) instead of starting afresh.
GameLog PlayRecordedGame(const LevelDef& level, uint64_t seed, int maxDrops,
                         std::optional<GameLog> resumeFrom = std::nullopt);

}  // namespace qx::sim
