/*
 * Joins the puzzle session, the OK popup, the input code and the tutorial to scene navigation by
 * storing callables in static hooks, then enters the component classes in the registry under name
 * strings.
 */
#include "app/AppComponents.h"

#include "app/GameDataInitializer.h"
#include "app/GameManager.h"
#include "app/InitialScript.h"
#include "app/Popup_Login.h"
#include "app/Popup_ResumeGame.h"
#include "app/LoginUI.h"
#include "app/PuzzleWiring.h"
#include "app/ResourceWiring.h"
#include "app/SceneHandler.h"
#include "input/InputScript.h"
#include "layout/ComponentRegistry.h"
#include "net/ServerAPIManager.h"
#include "popup/Popup_Ok.h"
#include "puzzle/PuzzleSession.h"
#include "tutorial/TutorialManager.h"

namespace qx {

void RegisterAppComponents() {
    PuzzleSession::wire = WirePuzzleGame;
    WireEquippedResources();
    Popup_Ok::replayPuzzle = &SceneHandler::ReplayPuzzle;
    // A lambda is needed because LoadScene also takes a callback: its default value is no part of
    // the function's pointer type.
    engine::InputScript::sceneLoader = [](const std::string& name) { SceneHandler::LoadScene(name); };
    // Both tutorial hooks read the pointer when called, so a tutorial that begins or ends after
    // this registration is still noticed. SceneHandler::ResetForTest empties them, so registration
    // has to run again afterwards.
    SceneHandler::tutorialRunning = [] { return TutorialManager::tutorialManager != nullptr; };
    SceneHandler::finishTutorial = [] {
        if (TutorialManager::tutorialManager) TutorialManager::tutorialManager->FinishTutorial();
    };
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SceneHandler>("SceneHandler");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<GameDataInitializer>("GameDataInitializer");
    ComponentRegistry::Register<InitialScript>("InitialScript");
    ComponentRegistry::Register<Popup_Login>("Popup_Login");
    ComponentRegistry::Register<LoginUI>("LoginUI");
    ComponentRegistry::Register<Popup_ResumeGame>("Popup_ResumeGame");
    ComponentRegistry::Register<ServerAPIManager>("ServerAPIManager");
}

}  // namespace qx
