/*
 * Fills the registry that the scene loader reads, calling one registration function per feature
 * area and registering ShowcaseScreen, ShowcasePopup and JavascriptReceiver directly. It then
 * gives stdClasses a query that asks the event system anew on each call whether the pointer is
 * over a UI object. It has to run before a scene that uses these components is loaded; the web
 * client calls it during setup, ahead of its first scene.
 */
#include "main/GameComponents.h"

#include "ads/AdComponents.h"
#include "app/AppComponents.h"
#include "bridge/JavascriptReceiver.h"
#include "layout/ComponentRegistry.h"
#include "meta/lobby/LobbyComponents.h"
#include "main/showcase/ShowcaseComponents.h"
#include "meta/MetaComponents.h"
#include "meta/home/HomeComponents.h"
#include "meta/places/PlacesComponents.h"
#include "meta/settings/SettingsComponents.h"
#include "meta/profile/ProfileComponents.h"
#include "meta/rank/RankComponents.h"
#include "main/showcase/ShowcaseScreen.h"
#include "popup/PopupComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/screen/PuzzleScreenComponents.h"
#include "sound/SoundComponents.h"
#include "store/StoreComponents.h"
#include "tutorial/TutorialComponents.h"
#include "ui/EventSystem.h"
#include "ui/stdClasses.h"

namespace qx {

void RegisterGameComponents() {
    RegisterShowcaseComponents();
    // The string is the name the loader looks up, so it has to stay the same when a class is
    // renamed.
    engine::ComponentRegistry::Register<ShowcaseScreen>("ShowcaseScreen");
    engine::ComponentRegistry::Register<ShowcasePopup>("ShowcasePopup");
    RegisterPopupComponents();
    RegisterAppComponents();
    RegisterLobbyComponents();
    RegisterAdComponents();
    RegisterPuzzleComponents();
    RegisterPuzzleScreenComponents();
    RegisterMetaComponents();
    engine::ComponentRegistry::Register<JavascriptReceiver>("JavascriptReceiver");
    RegisterSoundComponents();
    RegisterTutorialComponents();
    RegisterSettingsComponents();
    RegisterHomeComponents();
    RegisterPlacesComponents();
    RegisterStoreComponents();
    RegisterProfileComponents();
    RegisterRankComponents();
    // The game's pointer guard asks the UI raycast.
    stdClasses::SetPointerOverUIQuery(
        [] { return engine::EventSystem::IsPointerOverGameObject(); });
}

}  // namespace qx
