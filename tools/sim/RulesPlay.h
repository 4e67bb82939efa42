#pragma once

#include <cstdint>
#include <functional>

#include "puzzle/LevelDef.h"
#include "puzzle/rules/GameLog.h"
#include "puzzle/rules/RulesGame.h"

namespace qx::sim {

// Called after every drop with the game as the drop left it.
using DropObserver = std::function<void(const RulesGame& game, const GameLogEntry& drop)>;

// The greedy bot (GreedyBot.h) plays `level` from `seed` on the rules alone
// until the game ends or `maxDrops` drops were made, taking the continue when
// one is offered; the answer is the game's log with its final score.
GameLog PlayRulesGame(const LevelDef& level, uint64_t seed, int maxDrops,
                      const DropObserver& observer = {});

}  // namespace qx::sim
