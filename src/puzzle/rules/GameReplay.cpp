/*
 * Plays a log's entries one by one on a fresh RulesGame built from the log's own seed and
 * settings, then compares the outcome with the claimed score. Two cheap checks run before the game
 * is built. The first refused entry ends the run, so that verdict carries a reason while its
 * figures stay at zero.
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
    // Reached when kind holds a value outside the enum; the non-empty text makes the caller refuse
    // the entry.
    return "unknown entry";
}

}  // namespace

ReplayVerdict ReplayGameLog(const GameLog& log, const LevelDef& level) {
    ReplayVerdict verdict;
    if (log.entries.size() > GameLog::kMaxEntries) {
        verdict.reason = "the log is longer than the server replays";
        return verdict;
    }
    if (log.level != level.puzzleNo) {
        verdict.reason = "the log is of another level";
        return verdict;
    }
    RulesGame game(level, log.seed, log.placePuzzleLevel, log.failCount);
    long long lastFrame = 0;
    for (size_t i = 0; i < log.entries.size(); ++i) {
        const GameLogEntry& entry = log.entries[i];
        // Equal frames pass: with frames 5, 5, 4 the replay stops at entry 2, before the rules see
        // it.
        std::string why =
            entry.frame < lastFrame ? "it comes before the entry ahead of it" : Apply(game, entry);
        if (!why.empty()) {
            verdict.reason = "entry " + std::to_string(i) + ": " + why;
            return verdict;
        }
        lastFrame = entry.frame;
    }
    // Filled in before the verdict, so an unfinished game or a wrong claim still reports what the
    // replay reached.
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
