#pragma once

#include "core/Component.h"

namespace engine {

class GameObject;

// Alpha and input switches for a whole subtree: the alphas of nested groups
// multiply; a group that is not interactable makes every Selectable below it
// ignore input; one that does not block raycasts lets pointers pass through.
class CanvasGroup final : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of the groups above `object` (itself included).
    static float AlphaOf(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
};

// Clips the drawing (and the pointer hits) of its children to its rectangle.
// Only axis-aligned rectangles clip exactly; a rotated mask clips to its bounds.
class RectMask2D final : public Component {};

}  // namespace engine
