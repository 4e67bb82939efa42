// What keeping the game in progress costs: the write after every entry of its
// log (the whole file, flushed, then renamed over the old one) for a typical
// ranking game and for the longest log, and the replay that sets a kept game
// out again at the next start.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "RulesPlay.h"
#include "app/GameInProgress.h"
#include "platform/Services.h"
#include "puzzle/rules/GameResume.h"

namespace {

qx::GameInProgress KeptGame(size_t entries) {
    qx::GameInProgress game;
    game.userId = "bench_QX";
    game.gameNo = 1;
    game.log = qx::sim::PlayRulesGame(qx::LevelDef::Ranking(), 5, 3000);
    // A longer game is made of the same moves' log cut or repeated; only its size matters here.
    while (game.log.entries.size() < entries) game.log.entries.push_back(game.log.entries.back());
    game.log.entries.resize(entries);
    return game;
}

// A scratch folder in the working folder: run from the disk to be measured
// (a memory file system makes the flush free).
void UseScratchFolder() {
    static const std::string folder = [] {
        char name[] = "qx-keep-bench-XXXXXX";
        return std::string(mkdtemp(name));
    }();
    platform::Services::SetDataFolder(folder);
}

void KeepTheGame(benchmark::State& state) {
    UseScratchFolder();
    const qx::GameInProgress game = KeptGame(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        if (!qx::GameInProgress::Save(game)) state.SkipWithError("the game could not be kept");
    qx::GameInProgress::Discard();
    state.counters["entries"] = static_cast<double>(game.log.entries.size());
}
// A typical ranking game's log holds about 150 entries; the server takes 3,000.
BENCHMARK(KeepTheGame)->Arg(150)->Arg(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SetOutTheKeptGame(benchmark::State& state) {
    const qx::GameLog log = qx::sim::PlayRulesGame(qx::LevelDef::Ranking(), 5, 3000);
    const qx::LevelDef level = qx::LevelDef::Ranking();
    for (auto _ : state) {
        std::string error;
        auto resumed = qx::ResumeGameLog(log, level, error);
        if (!resumed) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(resumed);
    }
    state.counters["entries"] = static_cast<double>(log.entries.size());
}
BENCHMARK(SetOutTheKeptGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
