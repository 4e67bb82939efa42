/*
 * Fills the table of callbacks through which a puzzle game reaches the user record, the server,
 * the adverts and scene navigation. User values are copied once when the game is wired, while the
 * callbacks look up the managers at the moment they run, so a manager may be absent or appear
 * later. During play the log is written to the kept file. At the game's end the file is removed
 * and, if the server dealt the game, the log is sent.
 */
#include "app/PuzzleWiring.h"

#include <chrono>

#include "app/Analytics.h"
#include "app/GameInProgress.h"
#include "ads/AdManager.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/DateTime.h"
#include "data/GameConstant.h"
#include "data/PuzzleInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserState.h"
#include "input/Input.h"
#include "net/ServerAPIManager.h"
#include "puzzle/GameScript.h"
#include "puzzle/GameServices.h"
#include "routine/Scheduler.h"
#include "tutorial/TutorialComponents.h"
#include "ui/EventHandler.h"

namespace qx {
namespace {

// The local wall-clock time of a moment of the system clock.
DateTime LocalTimeOf(GameServices::TimePoint moment) {
    // The two clocks have different types, so only the distance from now is carried over: a moment
    // 90 seconds ago becomes the local time minus 90 seconds. Parts of a second are cut off.
    const auto ago = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now() - moment);
    return DateTime::Now().AddSeconds(-ago.count());
}

// `out` is written only on success, so after false the caller can try another source with it.
bool FindContentLevel(int key, LevelDef& out) {
    if (!PuzzleInfoManager::pm) return false;
    auto puzzle = PuzzleInfoManager::pm->Find(key);
    if (!puzzle) return false;
    out = LevelDef::FromStrings(puzzle->puzzleNo, puzzle->type, puzzle->s_mapInfo, puzzle->s_goal);
    return true;
}

void SaveToServer() {
    if (auto* sam = ServerAPIManager::sam) engine::StartRoutine(sam, sam->SaveTotalUserInfo());
}

// The action waits until the save request has come back; no result is examined here before it
// runs.
engine::Routine SaveThen(ServerAPIManager* sam, std::function<void()> action) {
    co_await sam->SaveTotalUserInfo();
    action();
}

// The log is taken by value because the routine suspends and a reference could outlive the
// caller's object. The ranks are asked for after the log has been sent, so that they can take this
// game into account.
engine::Routine SendLog(ServerAPIManager* sam, int64_t gameNo, GameLog log) {
    co_await sam->SendGameLog(gameNo, std::move(log));
    co_await sam->GetRankInfo();
}

// The log of a verified game goes to the server once, at the game's real end.
void ReportVerifiedEnd() {
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam || !sam->verifiedGameTicket || !GameScript::gs) return;
    // The number is copied out before the ticket is cleared. Clearing it before the send makes a
    // second end signal return early, so a ticket yields one log.
    const int64_t gameNo = sam->verifiedGameTicket->gameNo;
    sam->verifiedGameTicket.reset();
    engine::StartRoutine(sam, SendLog(sam, gameNo, GameScript::gs->FinishedLog()));
}

// At the game's real end it is no longer kept, and a verified game's log goes
// to the server.
void EndGame() {
    GameInProgress::Discard();
    ReportVerifiedEnd();
}

// A failure that can be continued is no end: the kept file and the ticket stay for the rest of the
// game. If the player then declines, onGiveUpContinue ends it. The subscriptions belong to the
// game object.
void ReportEndsOf(engine::GameObject& game) {
    EventHandler& hub = EventHandler::Get();
    hub.onGameLevelClear.Subscribe(game, [](float) { EndGame(); });
    hub.onGameLevelFail.Subscribe(game, [](bool canContinue) {
        if (!canContinue) EndGame();
    });
    hub.onGiveUpContinue.Subscribe(game, [] { EndGame(); });
}

// The game in progress with whose it is and the server's number for it.
void KeepGameInProgress(const GameLog& log) {
    const UserInfo* user = UserInfo::userInfo.get();
    // Without a user the record would have no owner, and FindGameToResume accepts a game only for
    // a matching userId.
    if (!user) return;
    GameInProgress game;
    game.userId = user->userId;
    const ServerAPIManager* sam = ServerAPIManager::sam;
    // The seed ties the ticket to this log. A ticket with another seed is ignored and gameNo stays
    // 0, which resumes as a game without a ticket.
    if (sam && sam->verifiedGameTicket && sam->verifiedGameTicket->seed == log.seed)
        game.gameNo = sam->verifiedGameTicket->gameNo;
    game.log = log;
    GameInProgress::Save(game);
}

}  // namespace

// Content comes first, so a content puzzle hides a built-in level of the same key.
bool FindPuzzleLevel(int key, LevelDef& out) {
    return FindContentLevel(key, out) || LevelDef::FindBuiltIn(key, out);
}

void WirePuzzleGame(GameServices& s, engine::GameObject& game) {
    // These are copies: later changes to the record do not reach them. Without a user the table
    // keeps the values it came with.
    if (const UserInfo* user = UserInfo::userInfo.get()) {
        s.placePuzzleLevel = user->placePuzzleLevel;
        s.failCount = user->failCount;
        s.highScore = user->highScore;
    }
    s.toDoTutorial = GameConstant::ToDoTutorial;
    WireTutorial(s);
    s.findLevel = FindContentLevel;
    s.onPuzzleClear = [](const LevelDef& level, GameServices::TimePoint start) {
        if (!PuzzleInfoManager::pm) return;
        if (auto puzzle = PuzzleInfoManager::pm->Find(level.puzzleNo))
            UserInfoHandler::OnPuzzleClear(*puzzle, LocalTimeOf(start));
        // The save starts after the clear has been handed to the record. It also starts when the
        // content no longer has the puzzle and no clear was recorded.
        SaveToServer();
    };
    // A new best is only marked while playing; the fail and pause popups send it.
    s.checkHighScore = [](int score) { UserInfoHandler::CheckHighScore(score); };
    s.getCoin = [](int amount) { UserInfoHandler::GetCoin(amount); };
    s.highScoreUpdated = [] { return UserState::highScoreUpdated; };
    s.updatePuzzleModeTime = [](int typeNum, GameServices::TimePoint start) {
        UserInfoHandler::UpdatePuzzleModeTime(typeNum, LocalTimeOf(start));
    };
    // The game's next step is inside `action`, so without a server it runs at once; otherwise the
    // game would stay waiting.
    s.waitForSave = [](std::function<void()> action) {
        if (auto* sam = ServerAPIManager::sam)
            engine::StartRoutine(sam, SaveThen(sam, std::move(action)));
        else
            action();
    };
    s.saveTotalUserInfo = SaveToServer;
    s.logAnalyticsEvent = [](const std::string& name, const std::string& parameter, int value) {
        LogAnalyticsEvent(name, parameter, value);
    };
    s.loadRewardedAd = [](int depth) {
        if (AdManager::am) AdManager::am->LoadRewardedAd(depth);
    };
    s.loadInterstitialAd = [] {
        if (AdManager::am) AdManager::am->LoadInterstitialAd();
    };
    s.rewardedAdReady = [] { return AdManager::am && AdManager::am->rewardedAdReady(); };
    // As with the save, `then` must run even when there is no advert manager, or play would stop
    // here.
    s.showInterstitialAd = [](bool isNewUser, std::function<void()> then) {
        if (AdManager::am)
            AdManager::am->ShowInterstitialAd(isNewUser, std::move(then));
        else
            then();
    };
    s.loadScene_puzzle_rank = &SceneHandler::LoadScene_puzzle_rank;
    s.setMultiTouchEnabled = &engine::Input::SetMultiTouchEnabled;
    s.keepLog = KeepGameInProgress;
    s.leaveGame = &SceneHandler::LoadScene_backFromPuzzle;
    ReportEndsOf(game);
}

}  // namespace qx
