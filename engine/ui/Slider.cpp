/*
 * Keeps a number within a range and mirrors it into the anchors of a fill and a handle. Setters,
 * presses and drags all end in Set, which clamps, optionally rounds, stores, redraws and only then
 * raises the change event. Pointer input first becomes a 0 to 1 fraction of the area the handle
 * moves in. Visuals are also refreshed in LateUpdate, because the public range and direction
 * fields can change without a setter.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "ui/Canvas.h"

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    Set(value_, false);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero when the range is empty. A descending range works too: 7.5 between
    // 10 and 0 gives 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::Set(float v, bool notify) {
    // Ordering the bounds first keeps std::clamp valid when minValue is above maxValue.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared before the store and after clamping, so dragging past an end raises no repeated
    // events.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // Writes only the sliding axis; the anchors across it keep their layout.
    auto set = [&](Vec2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    if (RectTransform* fill = fillRect.get()) {
        // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        Vec2 min = fill->anchorMin(), max = fill->anchorMax();
        set(min, reversed ? 1 - n : 0);
        set(max, reversed ? 1 : n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 min = handle->anchorMin(), max = handle->anchorMax();
        set(min, reversed ? 1 - n : n);
        set(max, reversed ? 1 - n : n);
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // The area the handle (or the fill) moves in; the slider itself if neither exists.
    RectTransform* area = &RectTransform::Ensure(gameObject());
    if (RectTransform* h = handleRect.get(); h && h->gameObject().parent())
        area = &RectTransform::Ensure(*h->gameObject().parent());
    else if (RectTransform* f = fillRect.get(); f && f->gameObject().parent())
        area = &RectTransform::Ensure(*f->gameObject().parent());
    Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas) return;
    const Vec3 local = area->transform().InverseTransformPoint(canvas->ScreenToWorld(screen));
    const Rect r = area->rect();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    n = std::clamp(n, 0.0f, 1.0f);
    // With RightToLeft, a press three quarters of the way across gives 0.75 and becomes 0.25.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

}  // namespace engine
