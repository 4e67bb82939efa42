/*
 * Maps a graphic's local space to screen pixels and appends its quads, triangles and text to the
 * draw list. Begin must run for an object before anything is added for it, since Project and
 * AddText use the origin and axes it stores. The Add methods first multiply their colours by the
 * context's modulate and drop what would be fully transparent.
 */
#include "ui/Graphic.h"

#include "core/GameObject.h"
#include "render/DrawList.h"
#include "ui/Canvas.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

bool Graphic::HitTest(Vec2 localPoint) const {
    return rectTransform().rect().Contains(localPoint);
}

void GraphicDrawContext::Begin(const GameObject& object) {
    const Transform& t = object.transform();
    // Three points are enough because Project treats the mapping as affine. On an unrotated
    // overlay canvas at scale 1 the axes come out as (1, 0) and (0, -1).
    const Vec3 o = t.TransformPoint({0, 0, 0});
    const Vec3 x = t.TransformPoint({1, 0, 0});
    const Vec3 y = t.TransformPoint({0, 1, 0});
    origin_ = canvas_.WorldToScreenTopDown(o);
    axisX_ = canvas_.WorldToScreenTopDown(x) - origin_;
    axisY_ = canvas_.WorldToScreenTopDown(y) - origin_;
}

void GraphicDrawContext::AddRect(const Rect& r, Vec2 uv0, Vec2 uv1, Color top, Color bottom,
                                 unsigned texture) {
    top = Modulated(top);
    bottom = Modulated(bottom);
    if (top.a <= 0 && bottom.a <= 0) return;
    DrawQuad q;
    // Corners run top-left, top-right, bottom-right, bottom-left; the uv entries below must keep
    // that order.
    q.corner[0] = Project({r.xMin(), r.yMax()});
    q.corner[1] = Project({r.xMax(), r.yMax()});
    q.corner[2] = Project({r.xMax(), r.yMin()});
    q.corner[3] = Project({r.xMin(), r.yMin()});
    q.uv[0] = uv0;
    q.uv[1] = {uv1.x, uv0.y};
    q.uv[2] = uv1;
    q.uv[3] = {uv0.x, uv1.y};
    q.top = top;
    q.bottom = bottom;
    q.texture = texture;
    q.blend = blend;
    list_.AddQuad(q);
}

void GraphicDrawContext::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC,
                                     Color color, unsigned texture) {
    color = Modulated(color);
    if (color.a <= 0) return;
    DrawQuad q;
    q.corner[0] = Project(a);
    q.corner[1] = Project(b);
    q.corner[2] = Project(c);
    // Repeating the third corner gives the quad's other half no area, so triangles can share the
    // quad list.
    q.corner[3] = q.corner[2];
    q.uv[0] = uvA;
    q.uv[1] = uvB;
    q.uv[2] = uvC;
    q.uv[3] = uvC;
    q.top = q.bottom = color;
    q.texture = texture;
    q.blend = blend;
    list_.AddQuad(q);
}

}  // namespace engine

namespace engine {

void GraphicDrawContext::AddText(Vec2 topLeft, DrawText run, std::string_view utf8) {
    run.top = Modulated(run.top);
    run.bottom = Modulated(run.bottom);
    if (run.top.a <= 0 && run.bottom.a <= 0) return;
    // Font pixels run right and down from the run's corner; local y runs up.
    const Vec2 origin = Project(topLeft);
    // With axes (1, 0) and (0, -1) this gives the identity matrix.
    run.a = axisX_.x, run.b = axisX_.y;
    run.c = -axisY_.x, run.d = -axisY_.y;
    run.tx = origin.x, run.ty = origin.y;
    list_.AddText(run, utf8);
}

}  // namespace engine
