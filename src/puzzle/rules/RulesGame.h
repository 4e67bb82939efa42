#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/LevelDef.h"
#include "puzzle/rules/BoardRules.h"
#include "puzzle/rules/GameRandom.h"
#include "puzzle/rules/GameRules.h"

namespace qx {

// A piece offered in a slot.
struct OfferedPiece {
    int shapeId = 0;
    std::vector<int> shape;
    PiecePaint paint;
};

// A whole seeded game on the rules alone: the board, the sets of the piece
// generator, the painting of pieces, scoring, the end check and the one
// continue, in the order the game component runs them. Replays and tools
// play through it; the game component runs the same rules on its scene.
class RulesGame : private GameRules {
  public:
    static constexpr int MAX_CONTINUECOUNT = 1;
    static constexpr int kSlotCount = GameRules::kSlotCount;
    enum class State { Playing, Over, Cleared };

    RulesGame(const LevelDef& level, uint64_t seed, int placePuzzleLevel, int failCount);

    State state() const { return state_; }
    // Declared over or cleared, or no held piece fits (a continued game whose
    // new set fits nowhere is over without a declaration).
    bool HasEnded() const;
    int score() const { return currScore(); }
    int coinsEarned() const { return coins_; }
    int drops() const { return statistics.Get("putCount"); }
    const Statistics& stats() const { return statistics; }
    using GameRules::comboCount;
    const board::Grid& grid() const { return board_.grid(); }
    const RulesBoard& board() const { return board_; }
    // The counters of the rules (score, combo, statistics, goals, progress).
    const GameRules& rules() const { return *this; }
    // The random streams as far as the game has drawn from them.
    const GameStreams& streams() const { return streams_; }
    int continuesTaken() const { return playContinueCount_; }
    const std::optional<OfferedPiece>& slot(int i) const { return slots_[i]; }
    // The last game over offered the continue (the advert is the client's affair).
    bool continueOffered() const { return continueOffered_; }
    // Target icons still on their way to the goal panel, by kind 1..6.
    int pendingTargets(int kind) const { return pending_[kind]; }
    // The target kinds the last drop removed, in cell order.
    const std::vector<int>& lastRemovedTargets() const { return lastRemoved_; }

    // Each answers "" when done, else why the rules refuse and nothing changes.
    std::string Drop(int slot, int row, int col);
    std::string TargetLanded(int kind);
    std::string Continue();

  private:
    int DrawRulesRandom(int min, int max) override { return streams_.rules->Range(min, max); }
    void NewSet(int customDifficulty);
    void EndCheck();
    bool IsGameOver() const;

    GameStreams streams_;
    RulesBoard board_;
    int failCount_;
    std::array<std::optional<OfferedPiece>, kSlotCount> slots_;
    std::array<int, 7> pending_{};
    std::vector<int> lastRemoved_;
    int coins_ = 0;
    int playContinueCount_ = 0;
    bool continueOffered_ = false;
    State state_ = State::Playing;
};

}  // namespace qx
