/*
 * Walks from an object up through its parents, combining the enabled groups on the way; disabled
 * groups and objects without one change nothing.
 */
#include "ui/CanvasGroup.h"

#include "core/GameObject.h"

namespace engine {

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    // Having no group at all counts as interactable.
    return true;
}

}  // namespace engine
