/*
 * Calls the ResetForTest of each process-wide record, manager and hub in turn, then wires the
 * equipped resources again. The wiring has to stay last, because the resets drop its hooks. A new
 * static holder of game state needs its own call here, or its contents carry over into the next
 * test.
 */
#include "app/AppReset.h"

#include "ads/AdManager.h"
#include "app/GameManager.h"
#include "app/ResourceWiring.h"
#include "app/SceneHandler.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "data/RankInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoSaver.h"
#include "data/user/UserState.h"
#include "net/CloudLogin.h"
#include "net/DeviceSecret.h"
#include "net/ServerAPIManager.h"
#include "popup/DirectingManager.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "puzzle/BoardSkin.h"
#include "puzzle/GameScript.h"
#include "puzzle/InGameResources.h"
#include "puzzle/PuzzleSession.h"
#include "ui/EventHandler.h"

namespace qx {

void ResetAppForTest() {
    EventHandler::ResetForTest();
    GameConstant::ResetForTest();
    Localization::ResetForTest();
    TotalInfo::ResetForTest();
    UserInfo::ResetForTest();
    UserState::ResetForTest();
    UserInfoSaver::ResetForTest();
    ServerAPIManager::ResetForTest();
    CloudLogin::ResetForTest();
    DeviceSecret::ResetForTest();
    SceneHandler::ResetForTest();
    AdManager::ResetForTest();
    // Only clears the static pointer and destroys no object; a pointer left behind would make the
    // next game's manager count as a second copy.
    GameManager::ResetForTest();
    DirectingManager::ResetForTest();
    SuperCanvas::ResetForTest();
    PopupWatch::ResetForTest();
    MyProfile::ResetForTest();
    GameScript::ResetForTest();
    GameResources::ResetForTest();
    InGameResources::ResetForTest();
    PuzzleSession::ResetForTest();
    // The resets above drop the hooks between the server and the resources.
    WireEquippedResources();
}

}  // namespace qx
