#pragma once

#include <memory>
#include <optional>
#include <string>

#include "puzzle/LevelDef.h"
#include "puzzle/rules/GameLog.h"
#include "puzzle/rules/RulesGame.h"

namespace qx {

// A game in progress played again from its log up to where it stood, ready
// to go on: the rules' game, and the log with the target icons that were
// still on their way landed and logged (an interrupted game's icons never
// arrived).
struct ResumedGame {
    std::unique_ptr<RulesGame> game;
    GameLog log;
};

// Nothing, with the reason in `error`, for a log the rules refuse (see
// PlayLogEntries). The log need not have ended.
std::optional<ResumedGame> ResumeGameLog(const GameLog& log, const LevelDef& level,
                                         std::string& error);

}  // namespace qx
