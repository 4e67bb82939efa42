#pragma once

#include "core/Math.h"
#include "core/Object.h"
#include "ui/Graphic.h"

namespace engine {

// Dims its rectangle (usually the whole screen) except one hole: a fixed
// rectangle in its own space, or the bounds of a target's rect as they are
// each frame, grown by `padding`. Pointers in the dimmed part stop at it;
// pointers in the hole pass through to what lies beneath. For guides and help
// tours that point at one button.
class CutoutMask final : public Graphic {
  public:
    CutoutMask() { color = {0, 0, 0, 0.7f}; }

    Ref<RectTransform> target;  // the hole follows it when set
    Vec2 holeCenter{};          // without a target: in this object's local space
    Vec2 holeSize{};
    float padding = 0;

    // The hole in local space, clipped to the mask's rect (empty if outside).
    Rect hole() const;

    void Populate(GraphicDrawContext& context) override;
    bool HitTest(Vec2 localPoint) const override;
};

}  // namespace engine
