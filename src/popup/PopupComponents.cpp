/*
 * Enters the popup components in the component registry, each under its class name as text. Code
 * that looks a component up by such a name finds it only after this has run.
 */
#include "popup/PopupComponents.h"

#include "layout/ComponentRegistry.h"
#include "popup/DirectingManager.h"
#include "popup/Popup_Connecting.h"
#include "popup/Popup_Ok.h"
#include "popup/SimpleTxt.h"
#include "popup/SuperCanvas.h"
#include "popup/UIButton.h"
#include "popup/mission/MissionContent.h"
#include "popup/mission/Popup_MissionComplete.h"
#include "popup/mission/Popup_MissionFail.h"
#include "popup/mission/Popup_Mission_Store.h"
#include "popup/mission/Popup_Share.h"

namespace qx {

void RegisterPopupComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    // The text is the lookup key, separate from the C++ name: renaming a class must leave the text
    // alone, or existing uses of the name stop matching.
    ComponentRegistry::Register<DirectingManager>("DirectingManager");
    ComponentRegistry::Register<SuperCanvas>("SuperCanvas");
    ComponentRegistry::Register<Popup_Ok>("Popup_Ok");
    ComponentRegistry::Register<Popup_Connecting>("Popup_Connecting");
    ComponentRegistry::Register<SimpleTxt>("SimpleTxt");
    ComponentRegistry::Register<Popup_MissionComplete>("Popup_MissionComplete");
    ComponentRegistry::Register<Popup_MissionFail>("Popup_MissionFail");
    ComponentRegistry::Register<Popup_FailGetRankTicket>("Popup_FailGetRankTicket");
    ComponentRegistry::Register<Popup_Mission_Store>("Popup_Mission_Store");
    ComponentRegistry::Register<MissionContent>("MissionContent");
    ComponentRegistry::Register<Popup_Share>("Popup_Share");
    ComponentRegistry::Register<Button_Share>("Button_Share");
    // Only UIButton reads a field here. Its current sound goes in as the fallback, so a button
    // without a "sound" field keeps the default set by the class.
    ComponentRegistry::Register<UIButton>("UIButton", [](UIButton& b, const FieldReader& f) {
        b.sound = static_cast<SFX>(f.Int("sound", static_cast<int>(b.sound)));
    });
}

}  // namespace qx
