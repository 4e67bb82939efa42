/*
 * Ties the class names of the place screen's components to their C++ types in the shared
 * ComponentRegistry. A new component of this group needs its own line here to be found by name.
 * PlaceListScript, for one, expects PlaceContent on a created card and does not add it.
 */
#include "meta/places/PlacesComponents.h"

#include "layout/ComponentRegistry.h"
#include "meta/places/PlaceCards.h"
#include "meta/places/SceneBits.h"
#include "meta/places/WorkRows.h"

namespace qx {

void RegisterPlacesComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PlaceContent>("PlaceContent");
    ComponentRegistry::Register<PlaceListScript>("PlaceListScript");
    ComponentRegistry::Register<PlaceUI>("PlaceUI");
    ComponentRegistry::Register<WorkContentScript>("WorkContentScript");
    ComponentRegistry::Register<WorkRewardObject>("WorkRewardObject");
    ComponentRegistry::Register<GameLevelContent>("GameLevelContent");
    ComponentRegistry::Register<AnimalSpeech>("AnimalSpeech");
    ComponentRegistry::Register<CoinGetScript>("CoinGetScript");
    ComponentRegistry::Register<BGAnimation>("BGAnimation");
}

}  // namespace qx
