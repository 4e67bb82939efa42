/*
 * Rebuilds an unfinished game by playing its log, then lands the target icons still under way, in
 * the game and the log alike, so that the two keep matching.
 */
#include "puzzle/rules/GameResume.h"

#include "puzzle/rules/GameReplay.h"

namespace qx {
namespace {

void LandPendingTargets(RulesGame& game, GameLog& log) {
    const long long frame = log.entries.empty() ? 0 : log.entries.back().frame;
    // Each accepted landing lowers the pending count, which ends the loop. Reusing the last
    // entry's frame keeps the log in frame order when it is played again.
    for (int kind = 1; kind <= 6; ++kind)
        while (game.pendingTargets(kind) > 0 && game.TargetLanded(kind).empty())
            log.entries.push_back({GameLogEntry::Kind::TargetLanded, 0, 0, 0, kind, frame});
}

}  // namespace

std::optional<ResumedGame> ResumeGameLog(const GameLog& log, const LevelDef& level,
                                         std::string& error) {
    auto game = std::make_unique<RulesGame>(level, log.seed, log.placePuzzleLevel, log.failCount);
    error = PlayLogEntries(*game, log, level);
    if (!error.empty()) return std::nullopt;
    ResumedGame resumed{std::move(game), log};
    LandPendingTargets(*resumed.game, resumed.log);
    return resumed;
}

}  // namespace qx
