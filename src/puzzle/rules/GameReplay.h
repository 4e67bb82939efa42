#pragma once

#include <string>

#include "puzzle/LevelDef.h"
#include "puzzle/rules/GameLog.h"
#include "puzzle/rules/RulesGame.h"

namespace qx {

// What playing a log again came to.
struct ReplayVerdict {
    bool accepted = false;
    std::string reason;  // why it was refused
    int score = 0;       // the score the rules reached
    int coins = 0;       // coin rewards earned on the way
    int drops = 0;
    bool cleared = false;  // a stage level reached its goals
};

// Plays the log's entries on `game` (started from the log's seed on `level`):
// "" when every entry is legal and in frame order, else why the log is refused
// (more than kMaxEntries, another level, an illegal or out-of-order entry).
std::string PlayLogEntries(RulesGame& game, const GameLog& log, const LevelDef& level);

// Plays `log` on `level` from its seed through the rules and accepts it when
// every entry is legal, the game has ended and the score is the claimed one.
// Entries must come in frame order; the log's level must be `level.puzzleNo`.
ReplayVerdict ReplayGameLog(const GameLog& log, const LevelDef& level);

}  // namespace qx
