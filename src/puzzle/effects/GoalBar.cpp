/*
 * Finds where flying effects should land by searching the running scene for objects by name, then
 * turns the spot into coordinates of the given effect layer. Nothing is cached, so each call walks
 * the scene again. A failed lookup still yields a point: the caller's fallback for a target icon,
 * a fixed share of the screen for the coin.
 */
#include "puzzle/effects/GoalBar.h"

#include <string_view>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "core/SceneTree.h"
#include "puzzle/effects/EffectSpace.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/GoalDisplays.h"
#include "render/Screen.h"

namespace qx::goal_bar {
namespace {

// Goes depth first and tests the root before its children, so of several objects sharing a name
// the first in hierarchy order wins.
engine::GameObject* FindNamed(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* found = FindNamed(*root.GetChild(i), name)) return found;
    return nullptr;
}

engine::GameObject* FindInScene(std::string_view name) {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (engine::GameObject* found = FindNamed(*scene.GetRoot(i), name)) return found;
    return nullptr;
}

}  // namespace

GameUI_Goal* Find() {
    engine::GameObject* goals = FindInScene("Goals");
    return goals ? goals->GetComponent<GameUI_Goal>() : nullptr;
}

engine::Vec3 TargetIconPosition(const engine::GameObject& layer, int kind, engine::Vec3 fallback) {
    const GameUI_Goal* bar = Find();
    // The cast gives null when the bar's current display is not a Goal_1; the fallback then serves
    // as it does for a missing bar.
    const auto* targets = bar ? dynamic_cast<const Goal_1*>(bar->currGoal()) : nullptr;
    if (!targets) return fallback;
    return effect_space::FromPointOf(layer, targets->gameObject(), targets->GetTarget(kind));
}

engine::Vec3 CoinCounterPosition(const engine::GameObject& layer) {
    // The counter's object is "HUD_ticketNum" in the layouts (its component
    // HUD_TicketNum); the coin lands on its icon "Image_ticket".
    const engine::GameObject* counter = FindInScene("HUD_ticketNum");
    if (!counter) counter = FindInScene("HUD_TicketNum");
    if (counter) {
        const engine::GameObject* icon = counter->FindChild("Image_ticket");
        return effect_space::FromObject(layer, icon ? *icon : *counter);
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a 1000 by 2000 screen this is the point (850, 1900).
    return effect_space::FromScreen(layer, {w * 0.85f, h * 0.95f});
}

}  // namespace qx::goal_bar
