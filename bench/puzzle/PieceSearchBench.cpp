// The production piece search against the plain-written reference, side by
// side on the same boards, with the allocations each search makes.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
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

// Boards by how full they are: 0 any (the differential test's mix),
// 1 nearly empty (under 8 cells), 2 a third to two thirds full, 3 fuller.
const std::vector<Grid>& Boards(int kind) {
    static std::vector<Grid> sets[4];
    std::vector<Grid>& set = sets[kind];
    if (set.empty()) {
        qx::reference::RandomBoards random(2024);
        while (set.size() < 512) {
            const Grid g = random.Next();
            const int n = FilledCells(g);
            const bool keep = kind == 0 || (kind == 1 && n < 8) ||
                              (kind == 2 && n >= 21 && n <= 43) || (kind == 3 && n > 43);
            if (keep) set.push_back(g);
        }
    }
    return set;
}

template <class SearchFn>
void RunSearch(benchmark::State& state, SearchFn search) {
    const std::vector<Grid>& boards = Boards(static_cast<int>(state.range(0)));
    size_t i = 0;
    const long before = qxtest::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(boards[i]));
        i = (i + 1) % boards.size();
    }
    state.counters["allocs_per_search"] = benchmark::Counter(
        static_cast<double>(qxtest::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_ReferenceSearch(benchmark::State& state) {
    RunSearch(state, [](const Grid& g) { return qx::reference::CreateBlock(g); });
}

void BM_ProductionSearch(benchmark::State& state) {
    RunSearch(state, [](const Grid& g) { return qx::FindBestBlock(g); });
}

void BoardKinds(benchmark::internal::Benchmark* b) {
    b->ArgName("boards");
    for (int kind = 0; kind < 4; ++kind) b->Arg(kind);
}

BENCHMARK(BM_ReferenceSearch)->Apply(BoardKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProductionSearch)->Apply(BoardKinds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
