/*
 * Ties the names used in layout data to the component types of the home scene, so that a layout
 * can create them from text. It has to run before a layout that uses these names is loaded.
 */
#include "meta/home/HomeComponents.h"

#include "layout/ComponentRegistry.h"
#include "layout/Resources.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/HomePopups.h"
#include "meta/home/HomeResources.h"
#include "meta/home/HomeScript.h"
#include "meta/home/HomeUI.h"
#include "meta/home/HomeUI_QX.h"
#include "meta/home/QxPopups.h"
#include "meta/home/UI_StageClear.h"

namespace qx {

void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    ComponentRegistry::Register<HomeScript>("HomeScript");
    ComponentRegistry::Register<HomeUI>("HomeUI");
    ComponentRegistry::Register<HomeUI_QX>("HomeUI_QX");
    ComponentRegistry::Register<HomeResources>("HomeResources");
    // The only type here with a field reader. It takes "logos" as a list of sprite paths; a
    // missing list adds nothing, and entries that are not strings are skipped without leaving a
    // gap, so a path, a number and a path add two sprites.
    ComponentRegistry::Register<UI_StageClear>("UI_StageClear", [](UI_StageClear& u, const FieldReader& f) {
        if (const auto* logos = f.Value("logos"))
            for (const auto& path : *logos)
                if (path.is_string()) u.logos.push_back(engine::Resources::LoadSprite(path.get<std::string>()));
    });
    ComponentRegistry::Register<Popup_HeartLack>("Popup_HeartLack");
    ComponentRegistry::Register<Popup_KeyLack>("Popup_KeyLack");
    ComponentRegistry::Register<Popup_TicketLack>("Popup_TicketLack");
    ComponentRegistry::Register<Popup_Ad>("Popup_Ad");
    ComponentRegistry::Register<Popup_StagePuzzleAllClear>("Popup_StagePuzzleAllClear");
    ComponentRegistry::Register<Popup_QxClear>("Popup_QxClear");
    ComponentRegistry::Register<Popup_PuzzleAllClear>("Popup_PuzzleAllClear");
    ComponentRegistry::Register<Btn_Back>("Btn_Back");
    ComponentRegistry::Register<Button_Mall_Home>("Button_Mall_Home");
}

}  // namespace qx
