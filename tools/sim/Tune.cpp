/*
 * Measures how hard levels are by letting a greedy bot play each one many times and averaging the
 * results. `PackLevels` turns a content pack into a level list, `TuneLevels` plays it on several
 * threads, and `Tune` prints the figures as JSON lines. Every game's seed comes from the run seed,
 * the puzzle number and the game's index, so the scheduling of threads has no influence on the
 * figures.
 */
#include "Tune.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ostream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "GreedyBot.h"
#include "Play.h"
#include "content/ContentLoader.h"
#include "puzzle/rules/RulesGame.h"

namespace qx::sim {
namespace {

struct Outcome {
    bool cleared = false;
    int drops = 0;
    int score = 0;
};

Outcome PlayOnce(const TuneLevel& level, int order, uint64_t seed, int maxDrops) {
    RulesGame game(level.level, seed, order, 0);
    while (game.state() == RulesGame::State::Playing && game.drops() < maxDrops) {
        // Rebuilt each turn, since the pointers refer to shapes inside the game's slots; an empty
        // slot stays null.
        HeldShapes held{};
        for (int slot = 0; slot < RulesGame::kSlotCount; ++slot)
            if (game.slot(slot)) held[slot] = &game.slot(slot)->shape;
        const auto move = ChooseMove(game.grid(), held);
        // With no move, or a non-empty answer from `Drop`, play stops early and the outcome is
        // taken from the state reached so far.
        if (!move || !game.Drop(move->slot, move->row, move->col).empty()) break;
        // Target icons land before the next drop, as on the screen.
        const std::vector<int> removed = game.lastRemovedTargets();
        for (int kind : removed) game.TargetLanded(kind);
    }
    return {game.state() == RulesGame::State::Cleared, game.drops(), game.score()};
}

// Keyed on the puzzle number, not the list position, so reordering or filtering the levels leaves
// each one's games unchanged.
uint64_t LevelSeed(uint64_t runSeed, const TuneLevel& level) {
    return GameSeed(runSeed, level.level.puzzleNo);
}

LevelFigures Summarise(const std::vector<Outcome>& games) {
    LevelFigures f;
    f.games = static_cast<int>(games.size());
    double drops = 0, score = 0;
    for (const Outcome& g : games) {
        f.cleared += g.cleared ? 1 : 0;
        drops += g.drops;
        score += g.score;
    }
    // With no games the rates and means keep their zero defaults instead of dividing by zero.
    if (f.games > 0) {
        f.clearRate = static_cast<double>(f.cleared) / f.games;
        f.meanDrops = drops / f.games;
        f.meanScore = score / f.games;
    }
    return f;
}

}  // namespace

std::vector<LevelFigures> TuneLevels(const std::vector<TuneLevel>& levels,
                                     const TuneOptions& options) {
    const size_t perLevel = static_cast<size_t>(std::max(options.games, 0));
    // Sized in full before any thread starts: each task writes only its own element, so no lock is
    // needed.
    std::vector<std::vector<Outcome>> outcomes(levels.size(), std::vector<Outcome>(perLevel));
    const size_t total = levels.size() * perLevel;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t task = next++; task < total; task = next++) {
            // With 1000 games per level, task 2345 is game 345 of the level at index 2. Zero games
            // make `total` 0, so this division is never reached.
            const size_t l = task / perLevel, g = task % perLevel;
            const uint64_t seed = GameSeed(LevelSeed(options.seed, levels[l]), static_cast<int>(g));
            const int order = options.atOrder > 0 ? options.atOrder : levels[l].order;
            outcomes[l][g] = PlayOnce(levels[l], order, seed, options.maxDrops);
        }
    };
    unsigned threads = options.threads > 0 ? static_cast<unsigned>(options.threads)
                                           : std::max(1u, std::thread::hardware_concurrency());
    // No more threads than tasks, but at least one.
    threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(total, 1)));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread runs `work` too: 8 threads means 7 started here.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // All outcomes must be written before they are summarised below.
    for (auto& thread : pool) thread.join();

    std::vector<LevelFigures> figures;
    for (const auto& games : outcomes) figures.push_back(Summarise(games));
    return figures;
}

std::vector<TuneLevel> PackLevels(const std::string& packFolder) {
    const qxs::content::Pack pack = qxs::content::LoadPack(packFolder);
    std::vector<TuneLevel> levels;
    std::set<int> seen;
    for (const auto& schedule : pack.schedules) {
        for (int placeNo : schedule.places) {
            // A place scheduled again keeps its first position.
            if (!seen.insert(placeNo).second) continue;
            const auto& place = pack.places.at(placeNo);
            int order = 0;
            for (int puzzleNo : place.puzzles) {
                const auto& p = pack.puzzles.at(puzzleNo);
                levels.push_back({placeNo, ++order,
                                  LevelDef::FromStrings(p.puzzleNo, p.type, p.map, p.goal)});
            }
        }
    }
    return levels;
}

void Tune(const std::vector<TuneLevel>& levels, const TuneOptions& options, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<LevelFigures> figures = TuneLevels(levels, options);
    for (size_t i = 0; i < levels.size(); ++i) {
        nlohmann::ordered_json line;
        line["place"] = levels[i].placeNo;
        line["order"] = levels[i].order;
        line["puzzleNo"] = levels[i].level.puzzleNo;
        line["type"] = levels[i].level.type;
        line["games"] = figures[i].games;
        line["clearRate"] = figures[i].clearRate;
        line["meanDrops"] = figures[i].meanDrops;
        line["meanScore"] = figures[i].meanScore;
        out << line.dump() << '\n';
    }
    nlohmann::ordered_json summary;
    summary["summary"] = true;
    summary["levels"] = levels.size();
    // Clamped as in `TuneLevels`, so a negative count reports 0 games.
    summary["games"] = levels.size() * static_cast<size_t>(std::max(options.games, 0));
    summary["seconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << summary.dump() << '\n';
}

}  // namespace qx::sim
