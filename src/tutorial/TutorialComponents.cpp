#include "tutorial/TutorialComponents.h"

#include <memory>

#include "layout/ComponentRegistry.h"
#include "puzzle/GameServices.h"
#include "tutorial/TutorialContent_SetIndicator.h"
#include "tutorial/TutorialManager.h"

namespace qx {

void RegisterTutorialComponents() {
    engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    engine::ComponentRegistry::Register<TutorialContent_SetIndicator>("TutorialContent_SetIndicator");
}

// Without a manager (its template could not be made) the game still walks
// through the boards on a counter of its own, only without the hints.
void WireTutorial(GameServices& services) {
    auto ownStep = std::make_shared<int>(0);
    services.startTutorial = &TutorialManager::StartTutorial;
    services.getTutorialPutBlock = [ownStep] {
        return TutorialManager::tutorialManager ? TutorialManager::tutorialManager->putBlock : *ownStep;
    };
    services.setTutorialPutBlock = [ownStep](int step) {
        if (TutorialManager::tutorialManager)
            TutorialManager::tutorialManager->putBlock = step;
        else
            *ownStep = step;
    };
}

}  // namespace qx
