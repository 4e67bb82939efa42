/*
 * Computes a rectangular hole in the graphic's local space, draws the area around it and lets
 * pointers through it. Drawing and hit testing both call hole(), so what is seen and what can be
 * pressed agree even while the target moves.
 */
#include "ui/CutoutMask.h"

#include <algorithm>

#include "core/GameObject.h"

namespace engine {

Rect CutoutMask::hole() const {
    float x0, y0, x1, y1;
    if (RectTransform* t = target.get()) {
        // The target's corners in this object's space; their bounds if turned.
        Vec3 corners[4];
        t->GetWorldCorners(corners);
        const Transform& own = transform();
        // Inverted bounds, so the first corner replaces all four.
        x0 = y0 = 1e30f, x1 = y1 = -1e30f;
        for (const Vec3& c : corners) {
            const Vec3 p = own.InverseTransformPoint(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    } else {
        x0 = holeCenter.x - holeSize.x * 0.5f, x1 = holeCenter.x + holeSize.x * 0.5f;
        y0 = holeCenter.y - holeSize.y * 0.5f, y1 = holeCenter.y + holeSize.y * 0.5f;
    }
    const Rect r = rectTransform().rect();
    // A 100-wide hole centred on 0 with padding 10 runs from -60 to 60, unless the mask's own edge
    // is nearer.
    x0 = std::max(x0 - padding, r.xMin()), x1 = std::min(x1 + padding, r.xMax());
    y0 = std::max(y0 - padding, r.yMin()), y1 = std::min(y1 + padding, r.yMax());
    if (x1 <= x0 || y1 <= y0) return {r.xMin(), r.yMin(), 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void CutoutMask::Populate(GraphicDrawContext& c) {
    const Rect r = rectTransform().rect();
    const Rect h = hole();
    if (h.width <= 0 || h.height <= 0) {
        c.AddRect(r, {}, {}, color, color, 0);
        return;
    }
    // Four bands around the hole: above, below, left and right of it.
    const Rect bands[4] = {
        {r.xMin(), h.yMax(), r.width, r.yMax() - h.yMax()},
        {r.xMin(), r.yMin(), r.width, h.yMin() - r.yMin()},
        {r.xMin(), h.yMin(), h.xMin() - r.xMin(), h.height},
        {h.xMax(), h.yMin(), r.xMax() - h.xMax(), h.height},
    };
    // The side bands are only as tall as the hole, so no bands overlap and the translucent colour
    // is not blended twice. A hole touching an edge leaves an empty band there.
    for (const Rect& band : bands)
        if (band.width > 0 && band.height > 0) c.AddRect(band, {}, {}, color, color, 0);
}

bool CutoutMask::HitTest(Vec2 p) const {
    if (!rectTransform().rect().Contains(p)) return false;
    const Rect h = hole();
    return !(h.width > 0 && h.height > 0 && h.Contains(p));
}

}  // namespace engine
