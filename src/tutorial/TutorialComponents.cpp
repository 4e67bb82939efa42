#include "tutorial/TutorialComponents.h"

#include "layout/ComponentRegistry.h"
#include "puzzle/GameServices.h"
#include "tutorial/TutorialContent_SetIndicator.h"
#include "tutorial/TutorialManager.h"

namespace qx {

void RegisterTutorialComponents() {
    engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    engine::ComponentRegistry::Register<TutorialContent_SetIndicator>("TutorialContent_SetIndicator");
}

void WireTutorial(GameServices& services) {
    services.startTutorial = &TutorialManager::StartTutorial;
    services.getTutorialPutBlock = [] {
        return TutorialManager::tutorialManager ? TutorialManager::tutorialManager->putBlock : 0;
    };
    services.setTutorialPutBlock = [](int step) {
        if (TutorialManager::tutorialManager) TutorialManager::tutorialManager->putBlock = step;
    };
}

}  // namespace qx
