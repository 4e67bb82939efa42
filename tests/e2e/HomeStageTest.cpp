// The stage mode as a player meets it, in the running client against the real
// qx-server: from the lobby into the current QX place's home, its next puzzle
// started from the board and cleared by a scripted game, the return that
// colours the won block and moves the marker on; without hearts the start
// button opens the heart-lack popup; the schedule's last puzzle finishes the
// picture and celebrates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ClientAgainstServer.h"
#include "GreedyPlay.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/DateTime.h"
#include "data/PlaceInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserState.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "meta/home/HomeUI_QX.h"
#include "popup/PopupWatch.h"
#include "puzzle/BlockBehavior.h"
#include "puzzle/DropDriver.h"
#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace {

// The content pack with the puzzles of the schedule's last place made short
// score games, so that the greedy bot finishes the last picture quickly.
std::string PackWithAShortLastPlace(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path pack = folder / "content";
    fs::copy(QX_CONTENT_DIR, pack, fs::copy_options::recursive);
    auto read = [&](const char* name) {
        std::ifstream in(pack / name);
        return nlohmann::json::parse(in);
    };
    const nlohmann::json schedules = read("schedules.json");
    const int lastPlace = schedules.back()["places"].back().get<int>();
    std::set<int> shortened;
    for (const auto& place : read("places.json"))
        if (place["placeNo"] == lastPlace)
            for (const auto& puzzle : place["puzzles"]) shortened.insert(puzzle.get<int>());
    nlohmann::json puzzles = read("puzzles.json");
    for (auto& puzzle : puzzles) {
        if (!shortened.count(puzzle["puzzleNo"].get<int>())) continue;
        puzzle["type"] = 0;
        puzzle["goal"] = nlohmann::json::array({20});
        puzzle["map"] = nlohmann::json::array();
        for (int row = 0; row < 8; ++row) puzzle["map"].push_back("........");
    }
    std::ofstream(pack / "puzzles.json") << puzzles.dump(1);
    return pack.string();
}

// The short last place's pack, made before the fixture's server that reads it.
struct ShortLastPlacePack {
    qxs::testing::TempFolder packFolder;
    std::string pack = PackWithAShortLastPlace(packFolder.path());
};

class HomeStageTest : private ShortLastPlacePack, public e2e::ClientAgainstServer {
  protected:
    HomeStageTest() : ClientAgainstServer(pack) { deviceId = "home-device"; }

    void WaitScene(const std::string& name) {
        StepUntil([&] { return engine::SceneManager::activeSceneName() == name; }, name);
        ASSERT_FALSE(HasFatalFailure());
    }
    // A finger on a shown object: press at its centre, release a frame later.
    // Waits until the object is shown and, when it is a button, takes presses.
    void Tap(const std::string& path) {
        StepUntil([&] {
            engine::GameObject* o = engine::InputScript::FindShown(path);
            auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
            return o && (!button || button->IsInteractable());
        }, path);
        const engine::Vec2 at = *engine::InputScript::ScreenPointOf(path);
        auto& input = engine::Input::Get();
        input.QueuePointer(engine::Input::PointerAction::Down, 0, at);
        runtime.Step(1.0f / 60);
        input.QueuePointer(engine::Input::PointerAction::Up, 0, at);
        runtime.StepFrames(20);  // a button takes a new press once its press feedback is over
    }
    bool PopupOpen(const std::string& name) const {
        for (const auto& open : qx::PopupWatch::open())
            if (open == name) return true;
        return false;
    }

    // The stage game on screen, played to its clear by the greedy bot: with a
    // finger's drags, or (for long games) through the drop driver the drags use.
    void ClearTheGame(bool byDrag) {
        StepUntil([] { return qx::GameScript::gs && qx::GameScript::gs->currPuzzleInfo().puzzleNo > 0 &&
                              !qx::GameScript::gs->HasPendingWork(); },
                  "the stage game");
        runtime.StepFrames(60);
        qx::GameScript* game = qx::GameScript::gs;
        bool cleared = false, failed = false;
        qx::EventHandler::Get().onGameLevelClear.Subscribe([&](float) { cleared = true; });
        qx::EventHandler::Get().onGameLevelFail.Subscribe([&](bool) { failed = true; });
        const e2e::GreedyPlay play =
            e2e::PlayGreedily(runtime, *game, 2000, [&] { return cleared || failed; },
                              byDrag ? e2e::PlayMove{} : e2e::ThroughTheDropDriver(runtime, *game->mapScript));
        ASSERT_FALSE(play.stuck) << "no piece fits after " << play.drops << " drops";
        ASSERT_FALSE(play.refused) << "the drop driver could not hover the chosen move";
        ASSERT_TRUE(cleared) << "puzzle " << game->currPuzzleInfo().puzzleNo << (failed ? " lost" : " unfinished");
    }

    qx::HomeUI_QX* Board() const {
        auto& scene = engine::Runtime::Current().scene();
        for (size_t i = 0; i < scene.rootCount(); ++i)
            if (auto* board = scene.GetRoot(i)->GetComponentInChildren<qx::HomeUI_QX>()) return board;
        return nullptr;
    }
    engine::Image* CellImage(int order) const {
        qx::HomeUI_QX* board = Board();
        const qx::PictureCell* cell = board ? board->picture.Find(order) : nullptr;
        engine::GameObject* o = cell ? board->Cell(*board->picture_main, cell->position) : nullptr;
        return o ? o->GetComponent<engine::Image>() : nullptr;
    }
    // The marker stands over the block of `order`: its centre lies in the cell.
    bool MarkerOver(int order) const {
        qx::HomeUI_QX* board = Board();
        const qx::PictureCell* cell = board ? board->picture.Find(order) : nullptr;
        if (!cell || !board->nextBlockIndicator || !board->nextBlockIndicator->activeInHierarchy()) return false;
        auto* target = board->Cell(*board->picture_main, cell->position);
        const auto marker = engine::InputScript::ScreenPointOf("NextBlockIndicator");
        const auto at = engine::InputScript::ScreenPointOf(
            "Picture_main/" + target->name());
        return marker && at && std::abs(marker->x - at->x) < 30 && std::abs(marker->y - at->y) < 60;
    }
};

TEST_F(HomeStageTest, APuzzleStartedFromTheBoardColoursItsBlockAndTheLastFinishesThePicture) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InitialScene"));
    WaitScene("03_PuzzleScene");  // a new device plays the tutorial first
    qx::SceneHandler::LoadScene_lobby();
    WaitScene("01_LobbyScene");

    Tap("Btn_normalMode");
    WaitScene("HomeScene");
    runtime.StepFrames(90);  // the board draws and block 1 pops in
    qx::UserInfo* user = qx::UserInfo::userInfo.get();
    ASSERT_EQ(user->placePuzzleLevel, 1);
    ASSERT_NE(CellImage(1), nullptr);
    EXPECT_EQ(CellImage(1)->color, (engine::Color{1, 1, 1, 1}));  // the next block, white
    EXPECT_TRUE(MarkerOver(1));
    EXPECT_EQ(CellImage(2)->color.a, 0.0f);  // still to come

    // Without a heart (and no fever) the start button opens the heart lack.
    user->heartNum = 0;
    user->heartCountStartTime = qx::DataProcesser::Get_serverTime_fromDateTime(qx::DateTime::Now());
    Tap("Btn_gameStart");
    runtime.StepFrames(10);
    EXPECT_TRUE(PopupOpen("Popup_heartLack"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "HomeScene");
    Tap("Popup_heartLack/Box/Btn_exit");
    EXPECT_FALSE(PopupOpen("Popup_heartLack"));

    user->heartNum = 5;
    Tap("Btn_gameStart");
    WaitScene("03_PuzzleScene");
    ClearTheGame(true);
    if (HasFatalFailure()) return;
    ASSERT_EQ(qx::UserInfo::userInfo->placePuzzleLevel, 2);
    Tap("Popup_puzzleClear/Box/Layout/Btn_goHome");  // the clear popup's "홈으로"
    WaitScene("HomeScene");
    ASSERT_FALSE(HasFatalFailure());
    runtime.StepFrames(90);
    ASSERT_NE(Board(), nullptr);
    ASSERT_NE(Board()->picture.Find(1), nullptr);
    EXPECT_EQ(CellImage(1)->color, Board()->picture.Find(1)->colour);  // in its own colour
    EXPECT_EQ(CellImage(2)->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(MarkerOver(2));

    // The schedule's last place, at its last puzzle.
    user = qx::UserInfo::userInfo.get();
    const int places = static_cast<int>(qx::ScheduleInfo::si->placeList.size());
    auto last = qx::TotalInfo::GetPlace_idx(places - 1);
    ASSERT_TRUE(last);
    const int count = static_cast<int>(last->puzzles.size());
    user->currPlaceNum = user->maximumPlaceNum = places;
    user->placePuzzleLevel = count;
    user->lastWorkIdx = count - 1;
    user->nextWorkIdx = count;
    qx::SceneHandler::LoadScene_currPlace();
    WaitScene("HomeScene");
    runtime.StepFrames(30);
    EXPECT_TRUE(MarkerOver(count));
    Tap("Btn_gameStart");
    WaitScene("03_PuzzleScene");
    ClearTheGame(false);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(qx::UserState::IsPuzzleAllClear());
    Tap("Popup_puzzleClear/Box/Layout/Btn_goHome");  // the clear popup's "홈으로"
    WaitScene("HomeScene");
    StepUntil([&] { return PopupOpen("Popup_qxClear"); }, "the place clear");
    EXPECT_FALSE(qx::UserState::IsPuzzleAllClear_now);
    EXPECT_EQ(CellImage(count)->sprite, nullptr);  // plain cells now
    EXPECT_EQ(Board()->txt_level->text(), "Clear");
    EXPECT_FALSE(Board()->nextBlockIndicator->activeSelf());

    // From now on the start button says there is nothing left.
    Tap("Popup_qxClear/Background/Btn_ok");
    Tap("Btn_gameStart");
    EXPECT_TRUE(PopupOpen("Popup_puzzleAllClear"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "HomeScene");
}

}  // namespace
