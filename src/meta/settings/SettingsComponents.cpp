/*
 * Ties class names to component types so that layouts can create them by name;
 * RegisterSettingsComponents has to run before such a layout is loaded.
 */
#include "meta/settings/SettingsComponents.h"

#include "layout/ComponentRegistry.h"
#include "meta/settings/CloudPopups.h"
#include "meta/settings/HelpScript.h"
#include "meta/settings/HomeCloud.h"
#include "meta/settings/Popup_Setting.h"
#include "meta/settings/SettingScript.h"

namespace qx {

void RegisterSettingsComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    ComponentRegistry::Register<SettingScript>("SettingScript");
    ComponentRegistry::Register<Popup_Setting>("Popup_Setting");
    // Entries that are not strings are skipped without leaving a gap, so later names move up: "A",
    // 3, "B" gives A and B, and B then belongs to page 1 instead of page 2.
    ComponentRegistry::Register<HelpScript>("HelpScript", [](HelpScript& h, const FieldReader& f) {
        if (const auto* targets = f.Value("targets"))
            for (const auto& name : *targets)
                if (name.is_string()) h.helpTargetBtns.push_back(name.get<std::string>());
    });
    ComponentRegistry::Register<HomeCloud>("HomeCloud");
    ComponentRegistry::Register<Popup_Cloud_1>("Popup_Cloud_1");
    ComponentRegistry::Register<Popup_Cloud_2>("Popup_Cloud_2");
    ComponentRegistry::Register<Popup_Cloud_3>("Popup_Cloud_3");
    ComponentRegistry::Register<Cloud2PopScript>("Cloud2PopScript");
}

}  // namespace qx
