#include "main/GameComponents.h"

#include "ads/AdComponents.h"
#include "app/AppComponents.h"
#include "bridge/JavascriptReceiver.h"
#include "layout/ComponentRegistry.h"
#include "main/showcase/ShowcaseComponents.h"
#include "meta/MetaComponents.h"
#include "meta/profile/ProfileComponents.h"
#include "meta/rank/RankComponents.h"
#include "main/showcase/ShowcaseScreen.h"
#include "popup/PopupComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "sound/SoundComponents.h"
#include "store/StoreComponents.h"
#include "tutorial/TutorialComponents.h"
#include "ui/EventSystem.h"
#include "ui/stdClasses.h"

namespace qx {

void RegisterGameComponents() {
    RegisterShowcaseComponents();
    engine::ComponentRegistry::Register<ShowcaseScreen>("ShowcaseScreen");
    engine::ComponentRegistry::Register<ShowcasePopup>("ShowcasePopup");
    RegisterPopupComponents();
    RegisterAppComponents();
    RegisterAdComponents();
    RegisterPuzzleComponents();
    RegisterMetaComponents();
    engine::ComponentRegistry::Register<JavascriptReceiver>("JavascriptReceiver");
    RegisterSoundComponents();
    RegisterTutorialComponents();
    RegisterStoreComponents();
    RegisterProfileComponents();
    RegisterRankComponents();
    // The game's pointer guard asks the UI raycast.
    stdClasses::SetPointerOverUIQuery(
        [] { return engine::EventSystem::IsPointerOverGameObject(); });
}

}  // namespace qx
