/*
 * Plays a recorded log through the rules and judges the result. PlayLogEntries feeds the entries
 * to a game one by one and stops at the first refusal; ReplayGameLog builds that game from the
 * log's own seed and settings, then compares the outcome with the claimed score.
 */
#include "puzzle/rules/GameReplay.h"

#include "puzzle/rules/RulesGame.h"

namespace qx {
namespace {

std::string Apply(RulesGame& game, const GameLogEntry& entry) {
    switch (entry.kind) {
        case GameLogEntry::Kind::Drop:
            return game.Drop(entry.slot, entry.row, entry.col);
        case GameLogEntry::Kind::TargetLanded:
            return game.TargetLanded(entry.targetKind);
        case GameLogEntry::Kind::Continue:
            return game.Continue();
    }
    return "unknown entry";
}

}  // namespace

// Entries before the refused one have already been played, so after a non-empty answer the game
// stands partway through the log. The index in the message counts from 0.
std::string PlayLogEntries(RulesGame& game, const GameLog& log, const LevelDef& level) {
    if (log.entries.size() > GameLog::kMaxEntries) return "the log is longer than the server replays";
    if (log.level != level.puzzleNo) return "the log is of another level";
    long long lastFrame = 0;
    for (size_t i = 0; i < log.entries.size(); ++i) {
        const GameLogEntry& entry = log.entries[i];
        // Equal frames pass, as several things can happen in one frame. An entry out of order is
        // never applied.
        std::string why =
            entry.frame < lastFrame ? "it comes before the entry ahead of it" : Apply(game, entry);
        if (!why.empty()) return "entry " + std::to_string(i) + ": " + why;
        lastFrame = entry.frame;
    }
    return "";
}

ReplayVerdict ReplayGameLog(const GameLog& log, const LevelDef& level) {
    ReplayVerdict verdict;
    RulesGame game(level, log.seed, log.placePuzzleLevel, log.failCount);
    verdict.reason = PlayLogEntries(game, log, level);
    if (!verdict.reason.empty()) return verdict;
    // Filled in before the last two checks, so a log refused for its score or for a running game
    // still reports what the rules reached; one refused by PlayLogEntries keeps the zeros.
    verdict.score = game.score();
    verdict.coins = game.coinsEarned();
    verdict.drops = game.drops();
    verdict.cleared = game.state() == RulesGame::State::Cleared;
    if (!game.HasEnded()) {
        verdict.reason = "the log ends while the game is still running";
    } else if (game.score() != log.claimedScore) {
        verdict.reason = "the claimed score " + std::to_string(log.claimedScore) +
                         " is not the replayed " + std::to_string(game.score());
    } else {
        verdict.accepted = true;
    }
    return verdict;
}

}  // namespace qx
