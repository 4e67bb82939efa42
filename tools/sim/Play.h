#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "puzzle/MapCodes.h"

namespace qx::sim {

// Why a bot game stopped.
enum class Ending {
    GameOver,   // the rules declared it
    DropLimit,  // still running after the allowed number of drops
    Stuck,      // the bot found no drop the board took, yet no game over came
};

// What one bot game came to.
struct GameResult {
    int score = 0;
    int drops = 0;     // pieces dropped ("putCount")
    int lines = 0;     // rows and columns cleared
    int maxCombo = 0;  // highest combo reached
    int perfects = 0;  // drops that emptied the board
    Ending ending = Ending::GameOver;
    friend bool operator==(const GameResult&, const GameResult&) = default;
};

struct PlayOptions {
    int games = 1;
    uint64_t seed = 1;
    std::optional<int> difficulty;  // empty: the ranking mode's own difficulty
    int maxDrops = 10000;           // a game still running after this many drops stops
};

// Sees the board from which each set of pieces is made, as the game hands it over.
using SetObserver = std::function<void(const board::Grid&)>;

// One ranking-mode game through the real rules and piece generator, every
// random draw derived from `seed`, played by the greedy bot (GreedyBot.h).
GameResult PlayGame(uint64_t seed, std::optional<int> difficulty, int maxDrops,
                    const SetObserver& onSet = {});

// The seed of game `index` of a run seeded with `runSeed`: the same for any
// number of games, so a shorter run repeats the start of a longer one.
uint64_t GameSeed(uint64_t runSeed, int index);

// {"game":…,"score":…,"drops":…,"lines":…,"maxCombo":…,"perfects":…,"end":…}
// with "end" one of "gameOver", "dropLimit", "stuck".
std::string ToJson(int index, const GameResult& result);

// Plays options.games games, one JSON line each, then a summary line with
// the means and the games per second.
void Play(const PlayOptions& options, std::ostream& out);

}  // namespace qx::sim
