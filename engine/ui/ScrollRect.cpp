/*
 * Moves a content rectangle under a viewport in answer to drags, the wheel and direct calls, and
 * animates it afterwards. The pointer handlers compute a wanted position, OutOfBounds tells how
 * far that is from a permitted one, and SetContentPosition applies the result and raises the
 * change event. LateUpdate measures the speed during a drag and, once it has ended, uses that
 * speed to glide, spring back or stop. Bounds are compared in the viewport's own space, which
 * relies on the content being its direct child.
 */
#include "ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "ui/Canvas.h"

namespace engine {
namespace {

// How far a pull of `overStretch` moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // The result approaches the view size but never reaches it: a pull of 100 in a view of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5. A view without size would divide by zero.
    if (viewSize <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::abs(overStretch) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

}  // namespace

// The caller keeps velocity between calls, as it is both read and updated here; resetting it makes
// the motion start from rest.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite for a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

RectTransform& ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::Ensure(gameObject());
}

// Leaves local untouched and returns false without a canvas. Viewport space is used because it
// does not move along with the content being dragged.
bool ScrollRect::LocalPoint(Vec2 screen, Vec2& local) {
    Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas) return false;
    const Vec3 p = ViewRect().transform().InverseTransformPoint(canvas->ScreenToWorld(screen));
    local = {p.x, p.y};
    return true;
}

Rect ScrollRect::ContentBoundsInView() {
    RectTransform* c = content.get();
    if (!c) return {};
    const Rect r = c->rect();
    const Vec3 pos = c->transform().localPosition;
    const Vec3 s = c->transform().localScale;
    // Scale is applied about the pivot, which sits at localPosition; rotation is not taken into
    // account.
    return {pos.x + r.x * s.x, pos.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

// How far the content must move (after moving it by delta) to be back in bounds.
Vec2 ScrollRect::OutOfBounds(Vec2 delta) {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect view = ViewRect().rect();
    Rect b = ContentBoundsInView();
    // Shifting the bounds by delta lets callers test a position before applying it.
    b.x += delta.x;
    b.y += delta.y;
    Vec2 offset{};
    auto axis = [](float viewMin, float viewSize, float min, float size) {
        // Content smaller than the view: keep its top (or left) edge at the view's.
        if (size < viewSize) return 0.0f;
        const float max = min + size, viewMax = viewMin + viewSize;
        // With a view from 0 to 300, content from 20 to 1020 must move by -20, and content from
        // -720 to 280 by +20.
        if (min > viewMin) return viewMin - min;
        if (max < viewMax) return viewMax - max;
        return 0.0f;
    };
    if (horizontal) {
        offset.x = axis(view.xMin(), view.width, b.xMin(), b.width);
        if (b.width < view.width) offset.x = view.xMin() - b.xMin();
    }
    if (vertical) {
        offset.y = axis(view.yMin(), view.height, b.yMin(), b.height);
        // The y axis points up, so the top edge is yMax: content from 50 to 250 in a view from 0
        // to 300 moves by +50.
        if (b.height < view.height) offset.y = view.yMax() - b.yMax();
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // A locked axis keeps its present value, so callers may compute both without checking.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    // An unchanged position raises no event, which keeps a resting list silent.
    if (p == now) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // LocalPoint also stores the starting point; if it fails, no drag begins and OnDrag does
    // nothing.
    if (!content || !LocalPoint(e.position, pointerStart_)) return;
    dragging_ = true;
    // Grabbing the content stops a glide in progress.
    velocity_ = {};
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vec2 local;
    if (!dragging_ || !content || !LocalPoint(e.position, local)) return;
    // Measured from the start of the drag instead of step by step, so the content keeps to the
    // pointer after being pulled past an end.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = OutOfBounds(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewRect().rect();
        // The position was first put fully in bounds; this gives part of the pull back. An offset
        // of -100 in a view of 100 leaves the content about 35.5 past its edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, since LateUpdate glides on with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up moves the content down
    // A mostly sideways wheel movement also scrolls a list that is vertical only.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    Vec2 position = content->anchoredPosition() - Vec2{delta.x, delta.y} * scrollSensitivity;
    // The wheel stops at the ends even in Elastic mode, without a rubber pull.
    if (movementType == MovementType::Clamped || movementType == MovementType::Elastic)
        position = position + OutOfBounds(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Runtime::Current().time().unscaledDeltaTime();
    const Vec2 offset = OutOfBounds({});
    if (!dragging_ && dt > 0 &&
        (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            const float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // The spring takes over the glide's velocity, so content running past its end
                // slows down and returns without a jerk.
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 200 falls to 27.
                v *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so a crawl below 1 unit per second is ended.
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + OutOfBounds(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // hasPrevious_ keeps the first frame from measuring a speed against an unset position.
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        const Vec2 now = c->anchoredPosition();
        const Vec2 v = (now - previousPosition_) * (1 / dt);
        // Smooths out uneven pointer steps: at dt 0.02 the velocity moves 20% of the way, so from
        // 0 towards 500 it becomes 100. The cap at 1 keeps a long frame from overshooting.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    }
    // Recorded after the measurement and also while idle, so a new drag compares with the frame
    // just before it.
    previousPosition_ = c->anchoredPosition();
    hasPrevious_ = true;
}

Vec2 ScrollRect::normalizedPosition() {
    const Rect view = ViewRect().rect();
    const Rect b = ContentBoundsInView();
    auto axis = [](float viewMin, float viewSize, float min, float size) {
        // Content that fits has no range to divide by, so the result is one end or the other.
        if (size <= viewSize) return min > viewMin ? 1.0f : 0.0f;
        // Content 1000 high in a view from 0 to 300 gives 1 when its bottom is at -700 and 0 when
        // it is at 0.
        return (viewMin - min) / (size - viewSize);
    };
    return {axis(view.xMin(), view.width, b.xMin(), b.width),
            axis(view.yMin(), view.height, b.yMin(), b.height)};
}

// Inverts normalizedPosition: for content 1000 high in a view from 0 to 300, 0.5 wants the bottom
// edge at -350, and the content moves by the difference. An axis whose content fits is left alone.
// The input is not clamped and a running glide is not stopped.
void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = ViewRect().rect();
    const Rect b = ContentBoundsInView();
    Vec2 p = c->anchoredPosition();
    if (b.width > view.width) p.x += (view.xMin() - n.x * (b.width - view.width)) - b.xMin();
    if (b.height > view.height) p.y += (view.yMin() - n.y * (b.height - view.height)) - b.yMin();
    SetContentPosition(p);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

}  // namespace engine
