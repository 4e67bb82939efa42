#pragma once

#include "core/Component.h"
#include "core/Event.h"
#include "core/Object.h"
#include "ui/PointerEvents.h"
#include "ui/RectTransform.h"

namespace engine {

// Scrolls a content rectangle inside a viewport by dragging or the mouse wheel.
// Elastic lets the content be pulled past its ends and springs it back;
// Clamped stops at the ends. After a drag the content glides on and slows down.
// The content is expected to be a direct child of the viewport.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rect
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;

    // Raised whenever the content moves, with the normalized position.
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 = left / bottom end, 1 = right / top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    void SetVerticalNormalizedPosition(float y);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  protected:
    void LateUpdate() override;

  private:
    RectTransform& ViewRect();
    bool LocalPoint(Vec2 screen, Vec2& local);
    Rect ContentBoundsInView();
    Vec2 OutOfBounds(Vec2 delta);
    void SetContentPosition(Vec2 p);

    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 velocity_{};
    Vec2 previousPosition_{};
    bool hasPrevious_ = false;
};

// Critically damped spring towards a target, as game engines' SmoothDamp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
