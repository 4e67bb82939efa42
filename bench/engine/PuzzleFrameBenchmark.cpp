// Cost of one frame of the puzzle scene (ranking mode, a phone-sized screen,
// the draw list built for a backend that draws nothing), idle and while a
// finger drags a piece to and fro over the board, with the allocations made
// per frame as a counter. Goal: under 0.5 ms and no allocation per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/PuzzleSession.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/EventSystem.h"
#include "ui/stdClasses.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

struct PuzzleScene {
    PuzzleScene() {
        Screen::SetSize(540, 960);
        Resources::SetRoot(QX_ASSETS_DIR "/resources");
        SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterPuzzleComponents();
        qx::stdClasses::SetPointerOverUIQuery([] { return EventSystem::IsPointerOverGameObject(); });
        qx::PuzzleSession::launch.randomSeed = 3;  // the same pieces every run
        Engine::Ensure().SetBackend(&backend);
        loaded = SceneManager::LoadSceneNow("03_PuzzleScene");
        runtime.StepFrames(120);  // start, the first set and its pop-in
    }
    ~PuzzleScene() {
        Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        qx::stdClasses::SetPointerOverUIQuery(nullptr);
    }

    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Runtime runtime;
    NullRenderer backend;
    bool loaded = false;
};

void CountAllocations(benchmark::State& state, long before, const NullRenderer& backend) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(qxtest::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(backend.quadCount());
}

void BM_PuzzleIdleFrame(benchmark::State& state) {
    PuzzleScene scene;
    if (!scene.loaded || !qx::GameScript::gs) return state.SkipWithError("no puzzle scene");
    const long before = qxtest::AllocationCount();
    for (auto _ : state) scene.runtime.Step(kFrame);
    CountAllocations(state, before, scene.backend);
}
BENCHMARK(BM_PuzzleIdleFrame)->Unit(benchmark::kMicrosecond);

// A finger holds the first piece and moves it across the board and back
// (60 frames each way), so the landing preview changes under it.
void BM_PuzzleDraggingFrame(benchmark::State& state) {
    PuzzleScene scene;
    qx::GameScript* game = qx::GameScript::gs;
    if (!scene.loaded || !game || !game->currBlocks[0]) return state.SkipWithError("no puzzle scene");
    qx::BlockBehavior& piece = *game->currBlocks[0];
    const qx::MapBehavior& board = *game->mapScript;
    const Vec2 from = PuzzleScene::ScreenOf(board.mapBlocks[8 * 4 + 0]->transform().position());
    const Vec2 to = PuzzleScene::ScreenOf(board.mapBlocks[8 * 4 + 7]->transform().position());
    Input& input = Input::Get();
    input.QueuePointer(Input::PointerAction::Down, 0, PuzzleScene::ScreenOf(piece.initPos));
    scene.runtime.Step(kFrame);
    int frame = 0;
    const auto pointerAt = [&](int f) {
        const float t = static_cast<float>(f % 120 < 60 ? f % 60 : 60 - f % 60) / 60.0f;
        return Vec2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    };
    // One lap first, so the frames measured find every preview made before.
    for (; frame < 120; ++frame) {
        input.QueuePointer(Input::PointerAction::Move, 0, pointerAt(frame));
        scene.runtime.Step(kFrame);
    }
    if (!piece.picked) return state.SkipWithError("the piece was not picked up");
    const long before = qxtest::AllocationCount();
    for (auto _ : state) {
        input.QueuePointer(Input::PointerAction::Move, 0, pointerAt(frame++));
        scene.runtime.Step(kFrame);
    }
    CountAllocations(state, before, scene.backend);
    if (!piece.picked) state.SkipWithError("the piece was dropped while dragging");
}
BENCHMARK(BM_PuzzleDraggingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
