#include "popup/PopupComponents.h"

#include "layout/ComponentRegistry.h"
#include "popup/DirectingManager.h"
#include "popup/Popup_Connecting.h"
#include "popup/Popup_Ok.h"
#include "popup/SimpleTxt.h"
#include "popup/SuperCanvas.h"
#include "popup/UIButton.h"

namespace qx {

void RegisterPopupComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    ComponentRegistry::Register<DirectingManager>("DirectingManager");
    ComponentRegistry::Register<SuperCanvas>("SuperCanvas");
    ComponentRegistry::Register<Popup_Ok>("Popup_Ok");
    ComponentRegistry::Register<Popup_Connecting>("Popup_Connecting");
    ComponentRegistry::Register<SimpleTxt>("SimpleTxt");
    ComponentRegistry::Register<UIButton>("UIButton", [](UIButton& b, const FieldReader& f) {
        b.sound = static_cast<SFX>(f.Int("sound", static_cast<int>(b.sound)));
    });
}

}  // namespace qx
