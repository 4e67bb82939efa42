#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

// An axis-aligned 2D area in world space: the box (size, offset) of its object,
// scaled with it. Rotation is ignored (the bounds of the rotated box are used),
// which is exact for the board and piece cells it is made for.
class BoxCollider2D final : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = true;

    struct Bounds {
        float x0, y0, x1, y1;
        bool Overlaps(const Bounds& o) const {
            return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
        bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    };
    Bounds WorldBounds() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Components that want to hear about overlaps implement this; both objects of
// a pair are told, once when they start to overlap and once when they stop.
// When one of them is disabled or destroyed, the other is told at that moment.
class ITriggerHandler {
  public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

// World objects pressed by a pointer: the object of the collider under the
// pointer (or the nearest parent implementing this) gets the press, a drag call
// every frame while held, and the release wherever the pointer then is.
class IMouseHandler {
  public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

}  // namespace engine
