/*
 * Registers the seven components of the guide, the HUD and the heart purchase popup, each under
 * its class name. RegisterGameComponents calls this at start-up; a new component of this area
 * needs its own line here before scenes can name it.
 */
#include "meta/MetaComponents.h"

#include "layout/ComponentRegistry.h"
#include "meta/guide/Guide.h"
#include "meta/hud/CountingCounter.h"
#include "meta/hud/HUD_Heart.h"
#include "meta/hud/HUD_UserState.h"
#include "meta/hud/Popup_BuyHeart.h"

namespace qx {

void RegisterMetaComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Guide>("Guide");
    ComponentRegistry::Register<HUD_Heart>("HUD_Heart");
    ComponentRegistry::Register<HUD_keyNum>("HUD_keyNum");
    ComponentRegistry::Register<HUD_RankTicket>("HUD_RankTicket");
    ComponentRegistry::Register<HUD_TicketNum>("HUD_TicketNum");
    ComponentRegistry::Register<HUD_UserState>("HUD_UserState");
    ComponentRegistry::Register<Popup_BuyHeart>("Popup_BuyHeart");
}

}  // namespace qx
