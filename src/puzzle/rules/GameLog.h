#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qx {

// One thing the player did, in the order the rules saw it.
struct GameLogEntry {
    enum class Kind { Drop, TargetLanded, Continue };
    Kind kind = Kind::Drop;
    int slot = 0, row = 0, col = 0;  // a drop: the slot and the anchor cell
    int targetKind = 0;              // a landed target icon: its kind
    long long frame = 0;             // the client's frame count at that moment
    friend bool operator==(const GameLogEntry&, const GameLogEntry&) = default;
};

// A game as the client played it: what the rules need to play it again, and
// the score the client claims.
struct GameLog {
    static constexpr int kMaxEntries = 3000;

    uint64_t seed = 0;
    int level = 0;             // the level key
    int placePuzzleLevel = 1;  // the user's level in the place (stage difficulty)
    int failCount = 0;         // 0..5
    int claimedScore = 0;
    std::vector<GameLogEntry> entries;
    friend bool operator==(const GameLog&, const GameLog&) = default;
};

// Wire form: {"seed":"<decimal>","level","placePuzzleLevel","failCount","score",
// "entries":[[0,slot,row,col,frame] | [1,kind,frame] | [2,frame], ...]}.
nlohmann::json GameLogToJson(const GameLog& log);
// The log, or the reason it cannot be read (shape, ranges, more than kMaxEntries).
std::optional<GameLog> GameLogFromJson(const nlohmann::json& wire, std::string& error);

// Keeps the log of the running game as the rules see the drops.
class GameLogRecorder {
  public:
    void Begin(uint64_t seed, int level, int placePuzzleLevel, int failCount);
    // Goes on after the entries of an earlier log of the same game.
    void Resume(const GameLog& log);
    void RecordDrop(int slot, int row, int col, long long frame);
    void RecordTargetLanded(int kind, long long frame);
    void RecordContinue(long long frame);
    // The log with the score the game ended with.
    GameLog Finish(int score) const;
    const GameLog& log() const { return log_; }

  private:
    void Add(GameLogEntry entry);
    GameLog log_;
};

}  // namespace qx
