/*
 * Walks a canvas's object tree and appends its graphics to a draw list. One context travels
 * through the recursion, carrying the accumulated group alpha, while clips nest on the list. Each
 * object therefore restores the alpha and pops its own clip before returning to its siblings.
 */
#include "ui/UiDraw.h"

#include <algorithm>

#include "core/GameObject.h"
#include "render/DrawList.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/UiWalk.h"

namespace engine {
namespace {

ClipRect ScreenBounds(const RectTransform& rt, const Canvas& canvas) {
    Vec3 corners[4];
    rt.GetWorldCorners(corners);
    // Inverted extremes, replaced by the first corner. The result is an upright box, so a rotated
    // mask clips to its bounds.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& c : corners) {
        const Vec2 s = canvas.WorldToScreenTopDown(c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0, true};
}

void DrawObject(GameObject& o, GraphicDrawContext& context) {
    if (!IsShown(o)) return;
    const float outerAlpha = context.groupAlpha;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
        // skipped.
        context.groupAlpha *= g->alpha;
        if (context.groupAlpha <= 0) {
            context.groupAlpha = outerAlpha;
            return;
        }
    }
    bool graphicsBegun = false;
    ForEachEnabled<Graphic>(o, [&](Graphic& g) {
        if (!graphicsBegun) context.Begin(o), graphicsBegun = true;
        // Modulate and blend are set anew for each graphic, so changes made by one do not reach
        // the next.
        context.modulate = {g.tint.r, g.tint.g, g.tint.b, g.tint.a * context.groupAlpha};
        context.blend = BlendMode::Normal;
        g.Populate(context);
    });
    bool clipped = false;
    // Pushed after the object's own graphics, so the mask clips only its children.
    if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        if (auto* rt = RectTransform::Of(o)) {
            context.list().PushClip(ScreenBounds(*rt, context.canvas()));
            clipped = true;
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) DrawObject(*o.GetChild(i), context);
    if (clipped) context.list().PopClip();
    context.groupAlpha = outerAlpha;
}

}  // namespace

void DrawCanvas(Canvas& canvas, DrawList& list) {
    GraphicDrawContext context(list, canvas);
    DrawObject(canvas.gameObject(), context);
}

}  // namespace engine
