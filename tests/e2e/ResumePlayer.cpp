// One run of the client for resume_test.py: the whole client in this process,
// headless on a stepped clock, with the platform's own services on a data
// folder (QX_PLAYER_DATA) and real requests to a qx-server (QX_PLAYER_SERVER);
// the greedy bot plays. Each test below is one way a run goes; the driver picks
// one with --gtest_filter and reads the JSON line it prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GreedyPlay.h"
#include "StepUntil.h"
#include "app/AppReset.h"
#include "app/GameInProgress.h"
#include "app/InitialScript.h"
#include "app/SceneHandler.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "data/user/UserInfoHandler.h"
#include "frame/Engine.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "main/GameComponents.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/http/native/NativeHttpClient.h"
#include "puzzle/GameScript.h"
#include "puzzle/PuzzleSession.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/EventHandler.h"

namespace {

using nlohmann::json;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class Player : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Services::SetDataFolder(Env("QX_PLAYER_DATA"));
        qx::ResetAppForTest();
        platform::Http::Install(std::make_unique<platform::NativeHttpClient>());
        qx::GameConstant::SetApiCommon(Env("QX_PLAYER_SERVER"));
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        engine::SceneManager::SetSceneFolder(QX_ASSETS_DIR "/scenes");
        qx::RegisterGameComponents();
        engine::Engine::Ensure().SetBackend(&null);
        engine::Screen::SetSize(1080, 1920);
        auto& hub = qx::EventHandler::Get();
        hub.onSet_simpleTextPop.Subscribe([this](engine::GameObject*, const std::string& text) {
            messages.push_back(text);
        });
        hub.onGameLevelClear.Subscribe([this](float) { cleared = ended = true; });
        hub.onGameLevelFail.Subscribe([this](bool canContinue) { lost = true, ended = !canContinue; });
        hub.onGiveUpContinue.Subscribe([this] { ended = true; });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InitialScene"));
    }

    void StepUntil(const std::function<bool()>& done, const std::string& what) {
        e2e::StepUntil(runtime, done, what, std::chrono::seconds(120));
    }

    // A new device's start-up ends in the tutorial game; the player is done
    // with it at once.
    void PassTheTutorial() {
        StepUntil([] { return engine::SceneManager::activeSceneName() == "03_PuzzleScene"; },
                  "the tutorial game");
        qx::UserInfoHandler::SetTutorialClear();
    }

    void WaitForTheGame() {
        // A game not yet started (no board found) still reads as the default
        // type: the tutorial's, before the new scene replaces it, would pass.
        StepUntil([] {
            const qx::GameScript* game = qx::GameScript::gs;
            return game && game->mapScript && game->typeNum() != qx::GameScript::TYPENUM_TUTORIAL &&
                   !game->HasPendingWork();
        }, "the game");
        runtime.StepFrames(60);  // the set pops in
        StepUntil([] { return engine::InputScript::FindShown("Popup_puzzleStart") == nullptr; },
                  "the start popup to go");
    }

    // Presses and lets go of a shown object, as a finger would.
    void Tap(const std::string& path) {
        StepUntil([&] { return engine::InputScript::ScreenPointOf(path).has_value(); }, path);
        const engine::Vec2 at = *engine::InputScript::ScreenPointOf(path);
        auto& input = engine::Input::Get();
        input.QueuePointer(engine::Input::PointerAction::Down, 0, at);
        runtime.Step(1.0f / 60);
        input.QueuePointer(engine::Input::PointerAction::Up, 0, at);
        runtime.Step(1.0f / 60);
    }

    // The bot plays on until the game has ended (an offered continue runs out
    // untaken); its drops and score are kept for the report.
    void PlayToTheEnd() {
        qx::GameScript& game = *qx::GameScript::gs;
        const e2e::GreedyPlay play =
            e2e::PlayGreedily(runtime, game, 2000, [this] { return lost || ended; },
                              e2e::ThroughTheDropDriver(runtime, *game.mapScript));
        ASSERT_FALSE(play.refused);
        StepUntil([this] { return ended; }, "the game's end");
        moves = json::array();
        for (const qx::GameLogEntry& e : game.FinishedLog().entries)
            if (e.kind == qx::GameLogEntry::Kind::Drop) moves.push_back({e.slot, e.row, e.col});
        score = game.currScore();
    }

    json Verdict() {
        qx::ServerAPIManager* sam = qx::ServerAPIManager::sam;
        StepUntil([sam] { return sam->verifiedGameResult.has_value(); }, "the server's verdict");
        return sam->verifiedGameResult->score;
    }

    static bool Kept() {
        return platform::Services::files().Exists(qx::GameInProgress::Path());
    }

    static void Print(const json& line) { std::cout << "PLAYER " << line.dump() << std::endl; }

    engine::Runtime runtime;
    engine::NullRenderer null;
    std::vector<std::string> messages;
    bool cleared = false, lost = false, ended = false;
    json moves;
    int score = 0;
};

// Plays QX_PLAYER_DROPS drops of a game of QX_PLAYER_MODE ("ranking", or the
// first stage puzzle), says so, and waits to be killed.
TEST_F(Player, PlaysAFewDropsAndWaitsToBeKilled) {
    PassTheTutorial();
    if (Env("QX_PLAYER_MODE") == "ranking")
        qx::SceneHandler::LoadScene_puzzle_rank();
    else
        qx::SceneHandler::LoadScene_puzzle_place();
    WaitForTheGame();
    qx::GameScript& game = *qx::GameScript::gs;
    const int drops = std::stoi(Env("QX_PLAYER_DROPS"));
    ASSERT_EQ(e2e::PlayGreedily(runtime, game, drops, [this] { return lost || ended; },
                                e2e::ThroughTheDropDriver(runtime, *game.mapScript))
                  .drops,
              drops);
    ASSERT_TRUE(Kept());
    Print({{"seed", std::to_string(*qx::PuzzleSession::launch.seed)},
           {"level", game.currPuzzleInfo().puzzleNo}});
    for (;;) pause();  // until the test's SIGKILL
}

// Takes the start's offer to go on and plays the game to its end.
TEST_F(Player, GoesOnWithTheKeptGame) {
    StepUntil([] { return engine::InputScript::FindShown("Popup_resumeGame") != nullptr; },
              "the offer to go on");
    Tap("Popup_resumeGame/Box/Btn_resume");
    WaitForTheGame();
    const bool keptOnResume = Kept();
    PlayToTheEnd();
    Print({{"moves", moves}, {"score", score}, {"cleared", cleared}, {"verdict", Verdict()},
           {"keptOnResume", keptOnResume}, {"keptAtEnd", Kept()}});
}

// Plays the game of QX_PLAYER_LEVEL from QX_PLAYER_SEED in one go.
TEST_F(Player, PlaysTheGameOfASeedInOneGo) {
    PassTheTutorial();
    qx::PuzzleLaunch launch;
    launch.level = std::stoi(Env("QX_PLAYER_LEVEL"));
    launch.seed = std::stoull(Env("QX_PLAYER_SEED"));
    qx::PuzzleSession::launch = launch;
    qx::SceneHandler::LoadScene("03_PuzzleScene");
    WaitForTheGame();
    PlayToTheEnd();
    Print({{"moves", moves}, {"score", score}, {"cleared", cleared}});
}

// Starts and says where it landed, with the short messages it showed.
TEST_F(Player, StartsUp) {
    StepUntil([] {
        return engine::SceneManager::activeSceneName() == "01_LobbyScene" ||
               engine::InputScript::FindShown("Popup_resumeGame") != nullptr;
    }, "the lobby or the offer");
    runtime.StepFrames(30);
    Print({{"scene", engine::SceneManager::activeSceneName()},
           {"offered", engine::InputScript::FindShown("Popup_resumeGame") != nullptr},
           {"messages", messages},
           {"kept", Kept()}});
}

}  // namespace
