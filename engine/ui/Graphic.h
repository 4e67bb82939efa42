#pragma once

#include <string_view>

#include "core/Component.h"
#include "core/Math.h"
#include "render/DrawList.h"
#include "ui/RectTransform.h"

namespace engine {

class Canvas;
class DrawList;
struct DrawText;
class GraphicDrawContext;

// Base of everything a canvas draws (Image, Text). It has a colour, can take
// part in pointer raycasts and fills the draw list from its rectangle.
class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    // Multiplies `color` when drawn; widgets use it for press and disabled looks
    // and check marks, so the designed colour is never overwritten.
    Color tint{1, 1, 1, 1};
    // Whether pointers hit it (and so stop at it instead of what lies beneath).
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    void SetAlpha(float alpha) { color.a = alpha; }

    // Adds its quads / text runs. The context knows the projection and alpha.
    virtual void Populate(GraphicDrawContext& context) = 0;
    // Whether a point in this object's local space hits it (default: inside its rect).
    virtual bool HitTest(Vec2 localPoint) const;
};

// What a Graphic needs while it fills the draw list: the mapping of its local
// space to screen pixels and the alpha of the canvas groups above it.
class GraphicDrawContext {
  public:
    GraphicDrawContext(DrawList& list, const Canvas& canvas) : list_(list), canvas_(canvas) {}

    DrawList& list() { return list_; }
    const Canvas& canvas() const { return canvas_; }
    float groupAlpha = 1;
    // Given to every quad added (a graphic sets it in Populate; Normal before each).
    BlendMode blend = BlendMode::Normal;
    // Applied to every colour added: the graphic's tint and the group alpha.
    Color modulate{1, 1, 1, 1};
    Color Modulated(Color c) const {
        return {c.r * modulate.r, c.g * modulate.g, c.b * modulate.b, c.a * modulate.a};
    }

    // Prepares the mapping for `object`'s local space.
    void Begin(const GameObject& object);
    // Local point -> screen pixel (origin top-left, y down).
    Vec2 Project(Vec2 local) const {
        return {origin_.x + axisX_.x * local.x + axisY_.x * local.y,
                origin_.y + axisX_.y * local.x + axisY_.y * local.y};
    }
    Vec2 axisX() const { return axisX_; }  // screen vector of one local unit along x
    Vec2 axisY() const { return axisY_; }
    Vec2 origin() const { return origin_; }

    // A local rectangle with texture coordinates (u0,v0 top-left .. u1,v1 bottom-right).
    void AddRect(const Rect& r, Vec2 uvTopLeft, Vec2 uvBottomRight, Color top, Color bottom,
                 unsigned texture);
    // A local triangle (plain or textured with per-corner uv).
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color color,
                     unsigned texture);
    // A text run whose top-left corner sits at the local point `topLeft`.
    void AddText(Vec2 topLeft, DrawText run, std::string_view utf8);

  private:
    DrawList& list_;
    const Canvas& canvas_;
    Vec2 origin_{};
    Vec2 axisX_{1, 0};
    Vec2 axisY_{0, -1};
};

}  // namespace engine
