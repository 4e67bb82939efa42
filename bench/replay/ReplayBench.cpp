// What the server pays to verify a game: the replay of a ranking game's log on the
// rules core (goal: under 1 ms of CPU for a typical ranking game), and the same for
// the longest log the server takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "RulesPlay.h"
#include "puzzle/rules/GameReplay.h"

namespace {

// Bot games at the ranking mode's own difficulty, by seed.
const std::vector<qx::GameLog>& RankingLogs() {
    static const std::vector<qx::GameLog> logs = [] {
        std::vector<qx::GameLog> out;
        for (uint64_t seed = 1; seed <= 64; ++seed)
            out.push_back(qx::sim::PlayRulesGame(qx::LevelDef::Ranking(), seed, 3000));
        return out;
    }();
    return logs;
}

// The log whose length is the median of the bot's games: a typical ranking game.
const qx::GameLog& TypicalLog() {
    static const qx::GameLog typical = [] {
        std::vector<qx::GameLog> logs = RankingLogs();
        std::sort(logs.begin(), logs.end(),
                  [](const auto& a, const auto& b) { return a.entries.size() < b.entries.size(); });
        return logs[logs.size() / 2];
    }();
    return typical;
}

void ReplayTypicalRankingGame(benchmark::State& state) {
    const qx::GameLog& log = TypicalLog();
    const qx::LevelDef level = qx::LevelDef::Ranking();
    for (auto _ : state) {
        qx::ReplayVerdict verdict = qx::ReplayGameLog(log, level);
        benchmark::DoNotOptimize(verdict);
        if (!verdict.accepted) state.SkipWithError(verdict.reason.c_str());
    }
    state.counters["drops"] = static_cast<double>(log.entries.size());
    state.counters["per_drop"] = benchmark::Counter(
        static_cast<double>(log.entries.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReplayTypicalRankingGame)->Unit(benchmark::kMicrosecond);

void ReplayAllRankingGames(benchmark::State& state) {
    const auto& logs = RankingLogs();
    const qx::LevelDef level = qx::LevelDef::Ranking();
    size_t drops = 0;
    for (const auto& log : logs) drops += log.entries.size();
    for (auto _ : state)
        for (const auto& log : logs) benchmark::DoNotOptimize(qx::ReplayGameLog(log, level));
    state.counters["games"] = static_cast<double>(logs.size());
    state.counters["per_game"] = benchmark::Counter(
        static_cast<double>(logs.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["drops"] = static_cast<double>(drops);
}
BENCHMARK(ReplayAllRankingGames)->Unit(benchmark::kMillisecond);

// The worst the cap allows: a game of the longest log the server reads, at a fixed
// easy difficulty so that the bot lasts.
void ReplayLongestLog(benchmark::State& state) {
    static const qx::GameLog log = [] {
        const qx::LevelDef easy = qx::LevelDef::FromStrings(101, 0, "", "2000000000");
        qx::GameLog longest;
        for (uint64_t seed = 1; seed <= 8 && longest.entries.size() < qx::GameLog::kMaxEntries;
             ++seed) {
            qx::GameLog l = qx::sim::PlayRulesGame(easy, seed, qx::GameLog::kMaxEntries);
            if (l.entries.size() > longest.entries.size()) longest = l;
        }
        return longest;
    }();
    const qx::LevelDef easy = qx::LevelDef::FromStrings(101, 0, "", "2000000000");
    for (auto _ : state) benchmark::DoNotOptimize(qx::ReplayGameLog(log, easy));
    state.counters["drops"] = static_cast<double>(log.entries.size());
}
BENCHMARK(ReplayLongestLog)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
