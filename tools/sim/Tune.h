#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "puzzle/LevelDef.h"

namespace qx::sim {

// One stage puzzle as the game meets it: its place and its order there
// (1-based; the rules' difficulty depends on it).
struct TuneLevel {
    int placeNo = 0;
    int order = 1;
    LevelDef level;
};

struct TuneOptions {
    int games = 1000;     // games per level
    uint64_t seed = 1;    // the run's seed; each level and game derive their own
    int threads = 0;      // 0: one per core
    int maxDrops = 2000;  // a game still running after this many drops counts as not cleared
    // Above 0: every level is played as if it stood at this order in its place
    // (the rules make every sixth level harder and the one after it easier).
    int atOrder = 0;
};

// What the bot achieved on one level.
struct LevelFigures {
    int games = 0;
    int cleared = 0;
    double clearRate = 0;  // cleared ÷ games
    double meanDrops = 0;  // over every game, cleared or not
    double meanScore = 0;
};

// Plays every level `options.games` times with the greedy bot on the rules
// alone (no continue is taken: an advert is not a skill), spread over
// threads. The figures do not depend on the number of threads.
std::vector<LevelFigures> TuneLevels(const std::vector<TuneLevel>& levels,
                                     const TuneOptions& options);

// The stage puzzles of a content pack folder, place by place in the
// schedules' order (each place once), each at its order in its place.
// Throws the pack's own error when the folder does not load.
std::vector<TuneLevel> PackLevels(const std::string& packFolder);

// One JSON line per level
// {"place":…,"order":…,"puzzleNo":…,"type":…,"games":…,"clearRate":…,"meanDrops":…,"meanScore":…}
// then {"summary":true,"levels":…,"games":…,"seconds":…}.
void Tune(const std::vector<TuneLevel>& levels, const TuneOptions& options, std::ostream& out);

}  // namespace qx::sim
