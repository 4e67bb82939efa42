#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "physics/Physics2D.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/BoardSkin.h"
#include "puzzle/GameScript.h"
#include "puzzle/InGameResources.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "main/GameComponents.h"
#include "puzzle/PuzzleSession.h"
#include "puzzle/SoleBlock.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/EventHandler.h"
#include "ui/EventSystem.h"
#include "ui/stdClasses.h"

namespace scene_test {

constexpr float kFrame = 1.0f / 60;

// The puzzle scene loaded headless on a screen of the given size, with helpers
// that press, move and release the pointer at world points.
class PuzzleSceneFixture {
  public:
    void Load(int width, int height, qx::PuzzleLaunch launch) {
        qx::EventHandler::ResetForTest();
        qx::GameScript::ResetForTest();
        qx::GameResources::ResetForTest();
        qx::InGameResources::ResetForTest();
        engine::Resources::SetRoot(std::string(QX_ASSETS_DIR) + "/resources");
        engine::SceneManager::SetSceneFolder(std::string(QX_ASSETS_DIR) + "/scenes");
        qx::RegisterGameComponents();
        qx::stdClasses::SetPointerOverUIQuery(
            [] { return engine::EventSystem::IsPointerOverGameObject(); });
        engine::Engine::Ensure().SetBackend(&null_);
        engine::Screen::SetSize(width, height);
        qx::PuzzleSession::launch = launch;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("03_PuzzleScene"));
        Steps(loadFrames);
        game = qx::GameScript::gs;
        ASSERT_NE(game, nullptr);
        board = game->mapScript.get();
        ASSERT_NE(board, nullptr);
    }

    ~PuzzleSceneFixture() {
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        qx::PuzzleSession::ResetForTest();
        qx::InGameResources::ResetForTest();
        qx::stdClasses::SetPointerOverUIQuery(nullptr);
        engine::Resources::ResetForTest();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }

    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Pointer(engine::Input::PointerAction action, engine::Vec2 screen) {
        engine::Input::Get().QueuePointer(action, 0, screen);
    }

    qx::BlockBehavior* Slot(int slot) const { return game->currBlocks[slot].get(); }
    qx::MapBlock* Cell(int row, int col) const { return board->mapBlocks[row * 8 + col]; }

    // The pointer point that floats `piece`'s first cell over board cell (row, col).
    engine::Vec2 PointerFor(const qx::BlockBehavior& piece, int row, int col) const {
        const engine::Vec3 target = Cell(row, col)->transform().position();
        const engine::Vec3 local = piece.cells()[0]->transform().localPosition;
        const engine::Vec3 origin = target - local * piece.ratio;
        const float offset = piece.blockShapeId == qx::BlockBehavior::kTallShapeId
                                 ? qx::BlockBehavior::kFloatOffsetTall
                                 : qx::BlockBehavior::kFloatOffset;
        const engine::Vec2 s = ScreenOf(origin);
        return {s.x, s.y - offset};
    }

    // Presses `piece` in its slot and drags it until its first cell lies over
    // board cell (row, col); the pointer stays down.
    void HoldOver(qx::BlockBehavior& piece, int row, int col) {
        Pointer(engine::Input::PointerAction::Down, ScreenOf(piece.initPos));
        Steps(1);
        Pointer(engine::Input::PointerAction::Move, PointerFor(piece, row, col));
        Steps(3);  // the drag moves it; the trigger areas see it the frame after
    }
    // The same with the piece's offset grid anchored at board cell (row, col).
    void HoldAnchored(qx::BlockBehavior& piece, int row, int col) {
        const int v = piece.blockShape[0];
        HoldOver(piece, row + v / 5, col + v % 5);
    }
    void Release() {
        Pointer(engine::Input::PointerAction::Up, engine::Input::mousePosition());
        Steps(1);
    }

    // The board anchor (top-left of the 5-wide offset grid) that puts the
    // piece's lowest cells on the bottom row at the left edge.
    static std::pair<int, int> BottomLeftAnchor(const std::vector<int>& shape) {
        int maxRow = 0, minCol = 4;
        for (int v : shape) maxRow = std::max(maxRow, v / 5), minCol = std::min(minCol, v % 5);
        return {7 - maxRow, -minCol};
    }

    // Fills a cell as a level map would: a plain block of colour 1.
    void Fill(int row, int col) {
        Cell(row, col)->SetColor(11);
        board->SetMapState(*Cell(row, col), 1);
    }

    // Frames stepped by Load: the start, the first set and the start popup's two seconds.
    int loadFrames = 150;
    engine::Runtime runtime;
    engine::NullRenderer null_;
    qx::GameScript* game = nullptr;
    qx::MapBehavior* board = nullptr;
};

}  // namespace scene_test
