/*
 * Moves the game between scenes and prepares what a puzzle scene starts with. Navigation ends in
 * LoadScene, which uses the persistent handler's routine with its loading cover, or a plain load
 * when no handler exists. For a puzzle, the level, the seed and any log to resume go into
 * PuzzleSession::launch before the scene is loaded, and the server may first replace the seed and
 * issue a ticket. currScene changes when a scene is requested, not when it has loaded, and
 * ReplayPuzzle relies on it.
 */
#include "app/SceneHandler.h"

#include <cstdint>
#include <memory>

#include "app/Analytics.h"
#include "app/GameInProgress.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/PuzzleInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "layout/SceneManager.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "puzzle/GameScript.h"
#include "puzzle/PuzzleSession.h"
#include "routine/Scheduler.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"
#include "ui/PersistentInstance.h"

namespace qx {
namespace {

constexpr const char* kCannotOpen = "화면을 열 수 없어요. 잠시 후 다시 시도해 주세요.";

// The position of a place number in the schedule's place list; the last
// match counts, 0 when there is none.
int PlacePosition(int placeNum) {
    int position = 0;
    if (!ScheduleInfo::si) return position;
    const auto& places = ScheduleInfo::si->placeList;
    // For the list 7, 3, 7 the number 7 gives position 2. A number that is not listed gives 0, the
    // same answer as the first place.
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] == placeNum) position = static_cast<int>(i);
    return position;
}

int PuzzleType(int puzzleLevel) {
    if (PuzzleInfoManager::pm)
        if (auto puzzle = PuzzleInfoManager::pm->Find(puzzleLevel)) return puzzle->type;
    // Reached when the content does not know the level: the classic number keeps its own type and
    // any other number counts as the tutorial.
    return puzzleLevel == PuzzleInfoManager::CLASSIC_PUZZLE_NO ? GameConstant::TYPENUM_CLASSIC
                                                               : GameConstant::TYPENUM_TUTORIAL;
}

uint64_t NewGameSeed() {
    uint64_t seed = 0;
    // The first byte ends up highest: bytes 01 and 02 give 0x0102 after two rounds, and eight
    // bytes fill the seed.
    for (std::uint8_t byte : platform::Services::random().Bytes(sizeof seed)) seed = seed << 8 | byte;
    return seed;
}

// Runs `callback` once, when the next scene has loaded; the answer cancels it.
std::shared_ptr<bool> OnNextLoad(const engine::Object* owner, std::function<void()> callback) {
    // The flag is shared by the subscription and the caller. It starts false when there is no
    // callback, and nothing is subscribed then.
    auto pending = std::make_shared<bool>(callback != nullptr);
    if (callback)
        EventHandler::Get().onChange_environment.Subscribe(owner, [pending, callback] {
            // Cleared before the call, so a callback that leads to another load is not run a
            // second time by it.
            if (*pending) *pending = false, callback();
        });
    return pending;
}

std::shared_ptr<engine::AsyncOperation> StartLoad(const std::string& sceneName) {
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    EventHandler::Get().onStarted_sceneLoad.Raise();
    LogAnalyticsEvent("screen_view", "screen_name", sceneName);
    return op;
}

}  // namespace

void SceneHandler::Awake() {
    // A second copy stops here; if it subscribed as well, each load would be announced twice.
    if (!ClaimPersistentInstance(sceneHandler, *this)) return;
    cover_ = gameObject().FindChild("LoadingCover");
    ShowCover(false);
    // The cover goes first, then the announcement, which is also what runs the callbacks waiting
    // in OnNextLoad.
    engine::SceneManager::Get().sceneLoaded.Subscribe(*this, [this](const std::string&) {
        ShowCover(false);
        EventHandler::Get().onChange_environment.Raise();
    });
}

void SceneHandler::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the first
    // one in use.
    if (sceneHandler == this) sceneHandler = nullptr;
}

void SceneHandler::ResetForTest() {
    sceneHandler = nullptr;
    currScene = SceneList::Init;
    tutorialRunning = nullptr;
    finishTutorial = nullptr;
}

void SceneHandler::ShowCover(bool shown) {
    if (cover_) cover_->SetActive(shown);
}

void SceneHandler::LoadScene(const std::string& sceneName, std::function<void()> callback) {
    if (sceneHandler) {
        engine::StartRoutine(sceneHandler, sceneHandler->LoadScene_async(sceneName, std::move(callback)));
        return;
    }
    // Without the persistent handler (a scene started on its own): a plain load.
    OnNextLoad(nullptr, std::move(callback));
    StartLoad(sceneName);
}

// The parameters are values because the routine outlives the call that started it, and a name
// passed as a temporary would be gone after the wait.
engine::Routine SceneHandler::LoadScene_async(std::string sceneName, std::function<void()> callback) {
    // The callback is subscribed before the load starts, so it cannot miss the announcement.
    auto pending = OnNextLoad(this, std::move(callback));
    auto op = StartLoad(sceneName);
    ShowCover(true);
    auto loaded = [op] { return op->isDone; };  // named first: see docs/architecture.md
    co_await engine::WaitUntil(loaded);
    // After a failure the callback is cancelled, or it would run at the next, unrelated scene
    // load. The cover is also taken away here so that the player can go on in the present scene.
    if (op->failed) {
        *pending = false;
        ShowCover(false);
        EventHandler::Get().onSet_simpleTextPop.Raise(nullptr, kCannotOpen);
    }
}

void SceneHandler::Load(SceneList scene) {
    currScene = scene;
    LoadScene(SceneName(scene));
}

void SceneHandler::LoadScene_lobby() { Load(SceneList::Lobby); }
void SceneHandler::LoadScene_rank() { Load(SceneList::Rank); }
void SceneHandler::LoadScene_store() { Load(SceneList::Store); }
void SceneHandler::LoadScene_PlaceList() { Load(SceneList::PlaceList); }
void SceneHandler::LoadScene_puzzle_rank() { LoadScene_puzzle(PuzzleInfoManager::CLASSIC_PUZZLE_NO); }

void SceneHandler::LoadScene_place(int placeNum) {
    const int position = PlacePosition(placeNum);
    // The record counts from 1: position 2 is stored as 3, and LoadScene_currPlace takes the 1 off
    // again. The analytics event below gets the position counted from 0.
    UserInfoHandler::UpdateCurrPlaceNum(position + 1);
    Load(SceneList::Home);
    LogAnalyticsEvent("screen_view", "detail_num", position);
}

// `currPlaceNum` is a position in the schedule's list, not a place number:
// the place at that position is entered again (the first when it has none).
void SceneHandler::LoadScene_currPlace() {
    const int position = UserInfo::userInfo ? UserInfo::userInfo->currPlaceNum - 1 : -1;
    // Stays 0 when there is no user, no schedule or no such position; unless the list holds a 0,
    // PlacePosition then answers with the first place.
    int placeNum = 0;
    if (ScheduleInfo::si && position >= 0 && position < static_cast<int>(ScheduleInfo::si->placeList.size()))
        placeNum = ScheduleInfo::si->placeList[static_cast<size_t>(position)];
    LoadScene_place(placeNum);
}

void SceneHandler::LoadScene_puzzle(int puzzleLevel) {
    // The new game takes the place of the kept one, which can no longer be resumed.
    GameInProgress::Discard();
    UserInfoHandler::UpdateCurrPuzzleLevel(puzzleLevel);
    UserInfoHandler::UpdatePuzzleModeClickButton(PuzzleType(puzzleLevel));
    PuzzleLaunch launch;
    launch.level = puzzleLevel;
    // Every game but the tutorial is seeded, so that it can be resumed; the
    // server's seed replaces this one when it deals the game.
    if (puzzleLevel != GameConstant::TYPENUM_TUTORIAL) launch.seed = NewGameSeed();
    // Stored before the server is asked, because StartVerifiedGame overwrites only the seed in it.
    PuzzleSession::launch = launch;
    // Set directly and not through Load, since the scene itself may be loaded only after the
    // server has answered.
    currScene = SceneList::Puzzle;
    // The tutorial game is not one the server judges.
    if (sceneHandler && ServerAPIManager::sam && puzzleLevel != GameConstant::TYPENUM_TUTORIAL)
        engine::StartRoutine(sceneHandler, sceneHandler->StartVerifiedGame(puzzleLevel));
    else
        LoadScene(SceneName(SceneList::Puzzle));
    LogAnalyticsEvent("screen_view", "detail_num",
                      UserInfo::userInfo ? UserInfo::userInfo->currPuzzleLevel : puzzleLevel);
}

// The server deals the game's seed first, so that it can replay the game; a
// game it does not deal is played unverified.
engine::Routine SceneHandler::StartVerifiedGame(int puzzleLevel) {
    ServerAPIManager* sam = ServerAPIManager::sam;
    // An old ticket for the same level would pass the check below if the request brought no new
    // one.
    sam->verifiedGameTicket.reset();
    co_await sam->StartVerifiedGame(puzzleLevel);
    // Without a ticket for this level the local seed stays. The scene is loaded after this step so
    // that it starts with the final seed.
    if (sam->verifiedGameTicket && sam->verifiedGameTicket->level == puzzleLevel)
        PuzzleSession::launch.seed = sam->verifiedGameTicket->seed;
    LoadScene(SceneName(SceneList::Puzzle));
}

// Unlike LoadScene_puzzle this keeps the file, which still describes the game being continued.
void SceneHandler::LoadScene_resumeGame(const GameInProgress& game) {
    const int level = game.log.level;
    UserInfoHandler::UpdateCurrPuzzleLevel(level);
    PuzzleLaunch launch;
    launch.level = level;
    launch.seed = game.log.seed;
    launch.resume = game.log;
    PuzzleSession::launch = launch;
    if (ServerAPIManager* sam = ServerAPIManager::sam) {
        // The ticket is rebuilt from the record with the log's own seed, so that
        // KeepGameInProgress recognises it and the end of the game can be reported. With gameNo 0
        // there is none, and a ticket left from another game is dropped.
        sam->verifiedGameTicket.reset();
        if (game.gameNo > 0) sam->verifiedGameTicket = VerifiedGameTicket{game.gameNo, game.log.seed, level};
    }
    currScene = SceneList::Puzzle;
    LoadScene(SceneName(SceneList::Puzzle));
}

void SceneHandler::LoadScene_puzzle_place() {
    auto place = TotalInfo::GetCurrPlaceInfo();
    if (!place || !UserInfo::userInfo) return;
    // Levels count from 1: level 1 is puzzles[0]. In a place of 5 puzzles, level 6 gives index 5
    // and the call returns without loading anything.
    const int index = UserInfo::userInfo->placePuzzleLevel - 1;
    if (index < 0 || index >= static_cast<int>(place->puzzles.size())) return;
    const int number = place->puzzles[static_cast<size_t>(index)];
    if (PuzzleInfoManager::pm && PuzzleInfoManager::pm->Find(number)) LoadScene_puzzle(number);
}

// What is replayed depends on where the player stands. Home means the place's current puzzle and
// the ranks mean the classic game, while inside a puzzle the running game's type decides. Other
// scenes do nothing.
void SceneHandler::ReplayPuzzle() {
    switch (currScene) {
        case SceneList::Home:
            LoadScene_puzzle_place();
            break;
        case SceneList::Rank:
            LoadScene_puzzle_rank();
            break;
        case SceneList::Puzzle:
            if (!GameScript::gs) break;
            if (GameScript::gs->typeNum() != GameConstant::TYPENUM_CLASSIC)
                LoadScene_puzzle_place();
            else
                LoadScene_puzzle_rank();
            break;
        default:
            break;
    }
}

void SceneHandler::LoadScene_backFromPuzzle(int type) {
    GameInProgress::Discard();  // a game left is given up
    if (type != GameConstant::TYPENUM_CLASSIC) {
        // A stage game returns to its place only if that place has the type tested here; without a
        // current place it goes to the lobby.
        auto place = TotalInfo::GetCurrPlaceInfo();
        if (place && place->type == GameConstant::TYPE_PLACE_QX)
            LoadScene_currPlace();
        else
            LoadScene_lobby();
        return;
    }
    // A classic game played during the tutorial ends the tutorial and goes to the lobby instead of
    // the ranks. The hooks are tested first because they are empty until they are wired.
    if (tutorialRunning && tutorialRunning()) {
        if (finishTutorial) finishTutorial();
        LoadScene_lobby();
        return;
    }
    LoadScene_rank();
}

}  // namespace qx
