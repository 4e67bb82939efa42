// A stage puzzle from the content, started and cleared in the running client
// against the real qx-server: the player's progress reaches the server (read
// back with the server's admin command), the game's log is accepted, and the
// clear popup's next button starts the place's next puzzle.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ClientAgainstServer.h"
#include "GreedyPlay.h"
#include "app/SceneHandler.h"
#include "data/PuzzleInfo.h"
#include "data/user/UserInfo.h"
#include "net/ServerAPIManager.h"
#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"

namespace {

using nlohmann::json;

class StageClearTest : public e2e::ClientAgainstServer {
  protected:
    StageClearTest() { deviceId = "stage-device"; }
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
    const e2e::GreedyPlay play = e2e::PlayGreedily(runtime, *game, 300, [&] { return cleared; });
    ASSERT_FALSE(play.stuck) << "no piece fits after " << play.drops << " drops";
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
