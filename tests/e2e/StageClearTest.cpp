// A stage puzzle from the content, started and cleared in the running client
// against the real qx-server: the player's progress reaches the server (read
// back with the server's admin command), the game's log is accepted, and the
// clear popup's next button starts the place's next puzzle.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "GreedyBot.h"
#include "app/AppReset.h"
#include "app/SceneHandler.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "data/PuzzleInfo.h"
#include "data/user/UserInfo.h"
#include "frame/Engine.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"
#include "platform/http/HttpClient.h"
#include "platform/http/native/NativeHttpClient.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "input/Input.h"
#include "render/null/NullRenderer.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

// Last: the server helpers pull in system headers that define HZ as a macro.
#include "ServerProcess.h"

namespace {

using nlohmann::json;

class StageClearTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Start();
        fakes = platform::InstallFakeServices();
        fakes.device->uniqueId = "stage-device";
        qx::ResetAppForTest();
        platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
        qx::GameConstant::SetApiCommon("http://127.0.0.1:" + std::to_string(server.port()) + "/");
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        engine::SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterGameComponents();
        engine::Engine::Ensure().SetBackend(&null);
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        qx::ResetAppForTest();
        platform::Http::ResetForTest();
        platform::Services::ResetForTest();
        engine::Resources::ResetForTest();
    }

    // Steps frames until `done`; the server answers from other threads, so the
    // wait is bounded by a generous real deadline.
    void StepUntil(const std::function<bool()>& done, const char* what) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain for " << what;
            runtime.Step(1.0f / 60);
            std::this_thread::yield();
        }
    }

    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Presses the piece in its slot and lets go where its anchor (the top-left
    // of its 5-wide offset grid) lies over board cell (row, col), as a finger
    // would: the piece floats above the finger by its offset.
    void DragOnto(qx::BlockBehavior& piece, int row, int col, qx::MapBehavior& board) {
        const int v = piece.blockShape[0];
        const engine::Vec3 target =
            board.mapBlocks[static_cast<size_t>((row + v / 5) * 8 + col + v % 5)]->transform().position();
        const engine::Vec3 origin = target - piece.cells()[0]->transform().localPosition * piece.ratio;
        const float offset = piece.blockShapeId == qx::BlockBehavior::kTallShapeId
                                 ? qx::BlockBehavior::kFloatOffsetTall
                                 : qx::BlockBehavior::kFloatOffset;
        const engine::Vec2 hold = ScreenOf(origin) - engine::Vec2{0, offset};
        auto& input = engine::Input::Get();
        input.QueuePointer(engine::Input::PointerAction::Down, 0, ScreenOf(piece.initPos));
        runtime.Step(1.0f / 60);
        input.QueuePointer(engine::Input::PointerAction::Move, 0, hold);
        runtime.StepFrames(3);
        input.QueuePointer(engine::Input::PointerAction::Up, 0, hold);
        runtime.Step(1.0f / 60);
    }

    engine::Runtime runtime;
    engine::NullRenderer null;
    qxs::testing::TempFolder folder;
    qxs::testing::ServerProcess server{folder.path()};
    platform::FakeServices fakes{};
};

TEST_F(StageClearTest, AClearedStagePuzzleAdvancesTheProgressOnTheServer) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InitialScene"));
    // A new device: the start-up chain ends in the tutorial game.
    StepUntil([] { return engine::SceneManager::activeSceneName() == "03_PuzzleScene"; },
              "the tutorial game");
    const std::string userId = qx::UserInfo::userInfo->userId;
    ASSERT_EQ(qx::UserInfo::userInfo->placePuzzleLevel, 1);

    // The current place's first puzzle, dealt by the server.
    qx::SceneHandler::LoadScene_puzzle_place();
    StepUntil([] { return qx::GameScript::gs && qx::GameScript::gs->currPuzzleInfo().puzzleNo > 0 &&
                          !qx::GameScript::gs->HasPendingWork(); },
              "the stage game");
    runtime.StepFrames(60);  // the first set pops in
    qx::GameScript* game = qx::GameScript::gs;
    auto* sam = qx::ServerAPIManager::sam;
    ASSERT_TRUE(sam->verifiedGameTicket) << "the server deals the stage game";

    // The greedy bot chooses each drop from the board and the held pieces; a
    // drag plays it.
    bool cleared = false;
    qx::EventHandler::Get().onGameLevelClear.Subscribe([&](float) { cleared = true; });
    for (int drops = 0; drops < 300 && !cleared; ++drops) {
        qx::sim::HeldShapes held{};
        for (size_t slot = 0; slot < held.size(); ++slot)
            if (const auto& piece = game->currBlocks[slot]) held[slot] = &piece->blockShape;
        const auto move = qx::sim::ChooseMove(game->mapScript->CopyMapState(), held);
        ASSERT_TRUE(move) << "no piece fits after " << drops << " drops";
        qx::BlockBehavior* piece = game->currBlocks[static_cast<size_t>(move->slot)].get();
        DragOnto(*piece, move->row, move->col, *game->mapScript);
        StepUntil([&] { return !game->HasPendingWork(); }, "the drop to settle");
    }
    ASSERT_TRUE(cleared);
    EXPECT_EQ(qx::UserInfo::userInfo->placePuzzleLevel, 2);
    const int firstPuzzle = game->currPuzzleInfo().puzzleNo;

    // The log is accepted (a refused one leaves no result) and the record uploaded.
    StepUntil([&] { return sam->verifiedGameResult.has_value(); }, "the game's verdict");
    EXPECT_GT(sam->verifiedGameResult->score, 0);
    std::string shown;
    StepUntil([&] {
        server.Admin({"show-user", userId}, &shown);
        return json::parse(shown, nullptr, false).value("qxPlacePuzzleLevel", 0) == 2;
    }, "the progress on the server");

    // The clear popup's next button, once the advert between games is over,
    // starts the place's second puzzle, dealt by the server again.
    auto* next = engine::Runtime::Current().scene().Find(
        "Canvas/Popup_puzzleClear/Box/Layout/Btn_nextLevel");
    ASSERT_NE(next, nullptr);
    auto* nextButton = next->GetComponent<engine::Button>();
    StepUntil([&] { return next->activeInHierarchy() && nextButton->interactable; },
              "the clear popup's next button");
    nextButton->Press();
    StepUntil([&] {
        const qx::GameScript* now = qx::GameScript::gs;
        return now && now->currPuzzleInfo().puzzleNo > 0 && now->currPuzzleInfo().puzzleNo != firstPuzzle;
    }, "the next stage game");
}

}  // namespace
