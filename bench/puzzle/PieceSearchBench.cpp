// The production piece search against the plain-written reference, side by
// side on the same boards, with the allocations each search makes; the run
// ends with a table of the ratios. Boards: those captured from bot games
// (tests/puzzle/generator/data/bot-boards.txt, written by `qx-sim boards`)
// and random fills, by fill band.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BoardFile.h"
#include "RandomBoards.h"
#include "ReferenceSearch.h"
#include "puzzle/generator/PieceSearch.h"

namespace {

using qx::reference::Grid;

int FilledCells(const Grid& g) {
    int n = 0;
    for (const auto& line : g)
        for (int v : line) n += v > 0;
    return n;
}

// Both ends are included, so the "fuller" set takes over at 44 without a gap. Boards with 8 to 20
// cells fall in no random band and turn up only in the mixed set.
bool InMiddleBand(int filled) {
    return filled >= 21 && filled <= 43;  // a third to two thirds of the board
}

struct BoardSet {
    std::string name;
    std::vector<Grid> boards;
};

// Draws boards and drops those `keep` refuses until 512 are left. Each call starts a new generator
// from the same seed, so the bands are picked from one sequence and can share boards with the
// mixed set. `keep` must accept some of what the generator yields, or the loop does not end.
std::vector<Grid> RandomBoards(const std::function<bool(int filled)>& keep) {
    std::vector<Grid> set;
    qx::reference::RandomBoards random(2024);
    while (set.size() < 512) {
        const Grid g = random.Next();
        if (keep(FilledCells(g))) set.push_back(g);
    }
    return set;
}

std::vector<BoardSet> MakeBoardSets() {
    const std::vector<Grid> bot = qx::reference::ReadBoardFile(QX_BOT_BOARDS);
    std::vector<Grid> botMiddle;
    for (const Grid& g : bot)
        if (InMiddleBand(FilledCells(g))) botMiddle.push_back(g);
    return {
        {"bot games", bot},
        {"bot games, a third to two thirds full", botMiddle},
        {"random, mixed", RandomBoards([](int) { return true; })},
        {"random, nearly empty (under 8 cells)", RandomBoards([](int n) { return n < 8; })},
        {"random, a third to two thirds full", RandomBoards(InMiddleBand)},
        {"random, fuller", RandomBoards([](int n) { return n > 43; })},
    };
}

// Times one search per iteration, going round the boards in order. The average weighs the boards
// evenly only when the iterations make many full rounds or a whole number of them.
template <class SearchFn>
void RunSearch(benchmark::State& state, const std::vector<Grid>& boards, SearchFn search) {
    // This also guards the modulo below, which would divide by zero on an empty set.
    if (boards.empty()) {
        state.SkipWithError("no boards (" QX_BOT_BOARDS " unreadable?)");
        return;
    }
    size_t i = 0;
    // Read after the boards are built, and they are passed by reference, so the difference counts
    // what the searches allocate and not the setup.
    const long before = qxtest::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(boards[i]));
        i = (i + 1) % boards.size();
    }
    state.counters["allocs_per_search"] = benchmark::Counter(
        static_cast<double>(qxtest::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// Every benchmark name is one of these two prefixes plus the name of its board set. The reporter
// relies on that to pair the two times, so names must be registered with the same constants.
const char kReference[] = "reference/";
const char kProduction[] = "production/";

// The console output plus, at the end, reference time over production time
// per board set (the median when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<std::string> order) : order_(std::move(order)) {}

    // Keeps one time per set and side, then hands the runs on for the normal output. Means,
    // deviations and other aggregates are skipped.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.function_name;
            const bool reference = name.rfind(kReference, 0) == 0;
            // The size of the array counts its closing zero, hence the minus one: "reference/" has
            // 10 characters, so "reference/random, fuller" leaves "random, fuller".
            const std::string set = name.substr(reference ? sizeof kReference - 1 : sizeof kProduction - 1);
            Times& t = times_[set];
            // A median always replaces what is stored, while a single run does so only as long as
            // no median has come. Without repetitions the single run's time therefore stands.
            if (median || !t.fromMedian[reference]) {
                (reference ? t.reference : t.production) = run.GetAdjustedRealTime();
                t.fromMedian[reference] = median;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The map sorts by name, so the table follows order_ instead. A reference of 300 us against a
    // production time of 20 us prints as 15.0x.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %12s %12s %8s\n", "boards", "reference", "production", "ratio");
        for (const std::string& set : order_) {
            const Times& t = times_[set];
            // A set with only one side measured, for instance because of a filter on the command
            // line, has a zero here and gets no row.
            if (t.reference <= 0 || t.production <= 0) continue;
            std::printf("%-40s %9.2f us %9.2f us %7.1fx\n", set.c_str(), t.reference,
                        t.production, t.reference / t.production);
        }
    }

  private:
    struct Times {
        double reference = 0, production = 0;
        bool fromMedian[2] = {false, false};  // [production, reference]
    };
    std::map<std::string, Times> times_;
    std::vector<std::string> order_;  // the sets in the order of the table
};

}  // namespace

int main(int argc, char** argv) {
    // The registered lambdas keep pointers into this vector, so it must neither change nor go away
    // before the benchmarks have run.
    static const std::vector<BoardSet> sets = MakeBoardSets();
    std::vector<std::string> names;
    for (const BoardSet& set : sets) {
        names.push_back(set.name);
        const std::vector<Grid>* boards = &set.boards;
        benchmark::RegisterBenchmark((kReference + set.name).c_str(),
                                     [boards](benchmark::State& state) {
                                         RunSearch(state, *boards, [](const Grid& g) {
                                             return qx::reference::CreateBlock(g);
                                         });
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((kProduction + set.name).c_str(),
                                     [boards](benchmark::State& state) {
                                         RunSearch(state, *boards, [](const Grid& g) {
                                             return qx::FindBestBlock(g);
                                         });
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Times are printed as "us" without conversion, which holds because both registrations above
    // ask for microseconds.
    RatioReporter reporter(names);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
