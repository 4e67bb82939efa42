// Cost of one frame of the engine showcase scene in steady state (tweens
// looping, the 1,000-row list idle, the draw list built for a backend that
// draws nothing), with the allocations made per frame as a counter.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"


#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"

namespace {

using namespace engine;

struct Showcase {
    Showcase() {
        Screen::SetSize(1080, 1920);
        Resources::SetRoot(QX_ASSETS_DIR "/resources");
        SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterGameComponents();
        Engine::Ensure().SetBackend(&backend);
        SceneManager::LoadSceneNow("EngineShowcase");
        runtime.StepFrames(180);
    }
    ~Showcase() { Engine::Ensure().SetBackend(nullptr); }
    Runtime runtime;
    NullRenderer backend;
};

void BM_ShowcaseSteadyFrame(benchmark::State& state) {
    Showcase showcase;
    const long before = qxtest::AllocationCount();
    for (auto _ : state) showcase.runtime.Step(1.0f / 60);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(qxtest::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(showcase.backend.quadCount());
    state.counters["text_runs"] = static_cast<double>(showcase.backend.textCount());
}
BENCHMARK(BM_ShowcaseSteadyFrame)->Unit(benchmark::kMicrosecond);

// The same while a finger drags the list: rows are recycled and refilled.
void BM_ShowcaseScrollingFrame(benchmark::State& state) {
    Showcase showcase;
    Input& input = Input::Get();
    float y = 500;
    int frame = 0;
    input.QueuePointer(Input::PointerAction::Down, 0, {540, y});
    for (auto _ : state) {
        // Up and down again every 120 frames, so the list never hits its end.
        y += (frame++ / 60) % 2 == 0 ? 12.0f : -12.0f;
        input.QueuePointer(Input::PointerAction::Move, 0, {540, y});
        showcase.runtime.Step(1.0f / 60);
    }
}
BENCHMARK(BM_ShowcaseScrollingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
