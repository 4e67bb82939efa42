/*
 * Ties four component classes to their layout names. It must run before layouts naming them are
 * built, since Popup_Profile, for one, skips a row whose template yields no Profile.
 */
#include "meta/profile/ProfileComponents.h"

#include "layout/ComponentRegistry.h"
#include "meta/profile/Component_Nickname.h"
#include "meta/profile/Component_ProfileImage.h"
#include "meta/profile/Popup_Profile.h"
#include "meta/profile/Profile.h"

namespace qx {

void RegisterProfileComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Popup_Profile>("Popup_Profile");
    ComponentRegistry::Register<Profile>("Profile");
    ComponentRegistry::Register<Component_Nickname>("Component_Nickname");
    ComponentRegistry::Register<Component_ProfileImage>("Component_ProfileImage");
}

}  // namespace qx
