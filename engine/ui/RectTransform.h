#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

class GameObject;

// A rectangle in the parent's space: x, y of the lower-left corner, width, height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// Placement of a UI object inside its parent's rectangle, as common UI systems
// write it: the anchors are fractions of the parent's rectangle, the pivot a
// fraction of this one; the anchored position places the pivot relative to the
// anchor reference point and the size delta is what the size adds to the
// anchors' span.
//
// The object's Transform stays the source of truth for drawing: every setter
// writes the pivot's position into transform().localPosition at once, and the
// UI layout pass re-applies it each frame so that children follow a resized
// parent. A direct write to localPosition (a move tween, game code) is adopted
// into the anchored position by that pass.
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    static RectTransform* Of(const GameObject& object);
    static RectTransform& Ensure(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Edges relative to the anchor corners (lower-left, upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // The rectangle in this object's own space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const;
    // The parent's rect, or an empty rect at the origin when the parent is not a UI object.
    Rect parentRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 corners[4]) const;

    // Writes the pivot position into the transform, first adopting any direct
    // change of localPosition since the last write. Called by the layout pass.
    void Sync();
    // Sets the size the canvas computed (root canvases only).
    void SetCanvasSize(Vec2 size) { canvasSize_ = size, isCanvasRoot_ = true; }

  protected:
    void Awake() override { Write(); }

  private:
    void Write();
    Vec2 PivotLocalPosition() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 written_{};
    bool hasWritten_ = false;
    bool isCanvasRoot_ = false;
    Vec2 canvasSize_{};
};

}  // namespace engine
