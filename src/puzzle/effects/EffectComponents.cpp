/*
 * Ties the effect components to the names layouts use and reads the settings that some of them
 * take. Effect names and the lifetime pass the component's current value as the fallback, so a
 * field left out keeps its default. The colour list is read by hand, entry by entry.
 */
#include "puzzle/effects/EffectComponents.h"

#include "ui/RichText.h"

#include "layout/ComponentRegistry.h"
#include "puzzle/effects/Effect_Combo.h"
#include "puzzle/effects/Effect_GoalUpdate.h"
#include "puzzle/effects/Effect_LineClear.h"
#include "puzzle/effects/Effect_ScoreUp.h"
#include "puzzle/effects/EffectScript.h"
#include "puzzle/effects/Effect_TicketEffect.h"
#include "puzzle/effects/GameEffect.h"
#include "puzzle/effects/SelfDestroy.h"
#include "puzzle/effects/Type1ScoreEffect.h"

namespace qx {

void RegisterEffectComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    ComponentRegistry::Register<GameEffect>("GameEffect", [](GameEffect& e, const FieldReader& f) {
        e.touchEffect = f.String("touchEffect", e.touchEffect);
        e.targetEffect = f.String("targetEffect", e.targetEffect);
        e.targetBurst = f.String("targetBurst", e.targetBurst);
    });
    ComponentRegistry::Register<Effect_LineClear>("Effect_LineClear");
    ComponentRegistry::Register<Effect_Combo>("Effect_Combo");
    ComponentRegistry::Register<Effect_ScoreUp>("Effect_ScoreUp");
    ComponentRegistry::Register<Type1ScoreEffect>("Type1ScoreEffect");
    ComponentRegistry::Register<Effect_TicketEffect>("Effect_TicketEffect");
    ComponentRegistry::Register<Effect_GoalUpdate_0>("Effect_GoalUpdate_0");
    ComponentRegistry::Register<Effect_GoalUpdate_99>("Effect_GoalUpdate_99");
    ComponentRegistry::Register<EffectScript>("EffectScript", [](EffectScript& e, const FieldReader& f) {
        // A missing value or one that is not an array adds no colours; EffectScript::EffectOn then
        // leaves the star unplayed.
        if (const auto* colors = f.Value("colors"); colors && colors->is_array())
            for (const auto& c : *colors) {
                const auto parsed = c.is_string() ? engine::ParseHexColor(c.get<std::string>())
                                                  : std::nullopt;
                // A bad entry becomes white rather than being skipped, because EffectOn picks
                // colours by index and a gap would shift the later ones. In a list of red, an
                // unreadable text and blue, blue stays at index 2.
                e.colors.push_back(parsed.value_or(engine::Color{1, 1, 1, 1}));
            }
    });
    ComponentRegistry::Register<SelfDestroy>("SelfDestroy", [](SelfDestroy& s, const FieldReader& f) {
        s.lifetime = f.Float("lifetime", s.lifetime);
    });
}

}  // namespace qx
