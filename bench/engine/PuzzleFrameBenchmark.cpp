// Cost of one frame of the puzzle scene (ranking mode, a phone-sized screen,
// the draw list built for a backend that draws nothing), idle, while a
// finger drags a piece to and fro over the board, and while every in-game
// effect plays, with the allocations made per frame as a counter. Goal:
// under 0.5 ms and no allocation per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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
#include "puzzle/LevelDef.h"
#include "puzzle/effects/GameEffect.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/EventSystem.h"
#include "ui/EventHandler.h"
#include "ui/stdClasses.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

struct PuzzleScene {
    explicit PuzzleScene(std::optional<qx::LevelDef> level = std::nullopt) {
        Screen::SetSize(540, 960);
        Resources::SetRoot(QX_ASSETS_DIR "/resources");
        SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterPuzzleComponents();
        qx::stdClasses::SetPointerOverUIQuery([] { return EventSystem::IsPointerOverGameObject(); });
        qx::PuzzleSession::launch.randomSeed = 3;  // the same pieces every run
        if (level) {
            qx::PuzzleSession::launch.level = level->puzzleNo;
            qx::PuzzleSession::launch.inlineLevel = level;
        }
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

// Every 90 frames (1.5 s) a round of effects starts: a drop's points, a clear
// of a row and a column with its combo banner and score text, a perfect
// clear, three target icons flying to the goal bar, a coin flying to its
// counter; the rounds overlap. The frames that start a round are not
// measured. Making an effect from its template allocates (the perfect banner
// after 0.3 s, a burst where an icon lands): such frames are counted apart
// (frames_making, allocs_making); every other frame (allocs_per_frame) must
// allocate nothing. (Telling them apart costs the measured frames a look
// through the layer's few dozen children.) Argument 0: a score level (the goal bar counts up), 1: a target level
// (the icons fly to its images).
class EffectRounds {
  public:
    explicit EffectRounds(PuzzleScene& scene) : scene_(scene) {
        const qx::MapBehavior& board = *qx::GameScript::gs->mapScript;
        const Vec2 row = board.GetMapBlockPos(8 * 3), column = board.GetMapBlockPos(4);
        lines_ = {{0, row.y, 0}, {column.x, 0, 1}};
        for (int idx : {9, 18, 27}) {
            const Vec2 p = board.GetMapBlockPos(idx);
            targets_.push_back({p.x, p.y, static_cast<float>(1 + idx % 3)});
        }
        at_ = board.GetMapBlockPos(8 * 3 + 4);
        for (size_t i = 0; i < scene.runtime.scene().rootCount() && !effects_; ++i)
            effects_ = scene.runtime.scene().GetRoot(i)->GetComponentInChildren<qx::GameEffect>();
    }
    bool ready() const { return effects_ != nullptr; }
    // Remembers the effects on the layer; then whether one is new since.
    void Remember() {
        const engine::GameObject& layer = effects_->gameObject();
        known_ = std::min(layer.childCount(), before_.size());
        for (size_t i = 0; i < known_; ++i) before_[i] = layer.GetChild(i);
    }
    bool MadeOne() const {
        const engine::GameObject& layer = effects_->gameObject();
        for (size_t i = 0; i < layer.childCount(); ++i)
            if (std::find(before_.begin(), before_.begin() + known_, layer.GetChild(i)) ==
                before_.begin() + known_)
                return true;
        return false;
    }

    void Start() {
        auto& hub = qx::EventHandler::Get();
        qx::GameScript::gs->ScoreUp(24);
        hub.onPlaceBlock.Raise(4);
        hub.onDestroyTarget.Raise(targets_);
        hub.onLineClear.Raise(20, 3, lines_, at_);
        effects_->ShowComboEffect(3, at_);
        hub.onPerfect.Raise();
        hub.onTicketEffect.Raise(1);
        scene_.runtime.Step(kFrame);  // the effects wake up
    }

  private:
    PuzzleScene& scene_;
    qx::GameEffect* effects_ = nullptr;
    std::vector<Vec3> lines_;
    std::vector<Vec3> targets_;
    std::array<const engine::GameObject*, 512> before_{};
    size_t known_ = 0;
    Vec2 at_{};
};

void BM_PuzzleEffectsFrame(benchmark::State& state) {
    const bool targets = state.range(0) == 1;
    PuzzleScene scene(targets ? qx::LevelDef::FromStrings(4321, 1, "", "9,9,9,9,9,9")
                              : qx::LevelDef::FromStrings(4321, 0, "", "999999"));
    if (!scene.loaded || !qx::GameScript::gs) return state.SkipWithError("no puzzle scene");
    EffectRounds rounds(scene);
    if (!rounds.ready()) return state.SkipWithError("the scene has no effect layer");
    constexpr int kRound = 90;
    // Four rounds first, so the frames measured find the pools, tweens and
    // draw list at their size.
    for (int i = 0; i < 4 * kRound; ++i) {
        if (i % kRound == 0) rounds.Start();
        scene.runtime.Step(kFrame);
    }
    long allocations = 0;  // in frames that only play effects
    long making = 0;       // in frames that also made one from its template
    int made = 0, frame = 0;
    for (auto _ : state) {
        if (++frame % kRound == 0) {
            state.PauseTiming();
            rounds.Start();
            state.ResumeTiming();
        }
        rounds.Remember();
        const long before = qxtest::AllocationCount();
        scene.runtime.Step(kFrame);
        const long spent = qxtest::AllocationCount() - before;
        if (rounds.MadeOne()) {
            making += spent;
            ++made;
        } else {
            allocations += spent;
        }
    }
    const double playing = static_cast<double>(state.iterations() - made);
    state.counters["allocs_per_frame"] = playing > 0 ? static_cast<double>(allocations) / playing : 0;
    state.counters["frames_making"] = static_cast<double>(made);
    state.counters["allocs_making"] = made > 0 ? static_cast<double>(making) / made : 0;
    state.counters["quads"] = static_cast<double>(scene.backend.quadCount());
}
BENCHMARK(BM_PuzzleEffectsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
