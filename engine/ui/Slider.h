#pragma once

#include "ui/Selectable.h"

namespace engine {

// A value between min and max set by pressing or dragging along its area. The
// fill rect stretches from the start to the value; the handle sits at the value.
// Both are placed within their parents' rectangles, as in common UI layouts
// ("Fill Area/Fill", "Handle Slide Area/Handle").
class Slider final : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace engine
