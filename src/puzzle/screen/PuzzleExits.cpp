/*
 * Gathers the decisions for leaving a game, so that the popups need no knowledge of scenes,
 * tickets or the server. Requests become either a scene load or an event on the hub. SaveHighScore
 * is a coroutine and reports its outcome through the shared result, which the caller reads once
 * the await is over.
 */
#include "puzzle/screen/PuzzleExits.h"

#include "ads/AdManager.h"
#include "app/SceneHandler.h"
#include "data/GameConstant.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfo_temp.h"
#include "data/user/UserState.h"
#include "net/NetworkRoutine.h"
#include "net/ServerAPIManager.h"
#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"

namespace qx {

int PuzzleExits::CurrentTypeNum() {
    return GameScript::gs ? GameScript::gs->typeNum() : GameConstant::TYPENUM_CLASSIC;
}

bool PuzzleExits::CanPlayAgain(int typeNum) {
    // Ranking and the other modes have separate allowances, so one can be used up while the other
    // still lets a game start.
    return typeNum == GameConstant::TYPENUM_CLASSIC ? UserState::CanPlayRankMode()
                                                    : UserState::CanPlayNormalMode();
}

void PuzzleExits::PlayAgain(int typeNum) {
    if (!CanPlayAgain(typeNum)) {
        EventHandler::Get().onEntryTicketLack.Raise(typeNum);
        return;
    }
    if (typeNum == GameConstant::TYPENUM_CLASSIC)
        SceneHandler::LoadScene_puzzle_rank();
    else
        SceneHandler::LoadScene_puzzle_place();
}

void PuzzleExits::GoBack(int typeNum) { SceneHandler::LoadScene_backFromPuzzle(typeNum); }

void PuzzleExits::FinishAdCycle() {
    if (AdManager::am && AdManager::am->currAdData)
        EventHandler::Get().onFinish_adCycle.Raise(AdManager::am->currAdData->adId);
}

engine::Routine PuzzleExits::SaveHighScore(int score, std::shared_ptr<SaveResult> result) {
    *result = SaveResult::Failed;
    ServerAPIManager* sam = ServerAPIManager::sam;
    // The result is already Failed here, so this exit and the one for a missing reply need not set
    // it.
    if (!sam) co_return;
    co_await sam->SaveHighScore(score);
    std::string data;
    if (!sam->c_post_json_highScore || !sam->c_post_json_highScore->TryGetData(data)) co_return;
    auto record = UserInfo_temp::FromJsonText(data);
    if (!record || record->qxUserId.empty()) {
        *result = SaveResult::NotAccepted;
        co_return;
    }
    // Stores the best the server returned, which can differ from the score sent.
    UserInfoHandler::SaveHighScore(record->qxHighScore);
    EventHandler::Get().onSuccess_saveHighScore.Raise();
    *result = SaveResult::Saved;
}

}  // namespace qx
