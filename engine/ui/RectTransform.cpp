/*
 * Computes a UI rectangle from anchors, pivot, anchored position and size delta. Sizes are not
 * cached: size and rect work them out through the parents, up to the canvas root or an object
 * whose parent has no RectTransform. The setters end in Write, which stores the pivot's position
 * in the Transform. Children are not rewritten when a parent changes; Sync brings a position up to
 * date and takes in moves made directly on the Transform.
 */
#include "ui/RectTransform.h"

#include "core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = Of(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v, Write();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v, Write();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min, anchorMax_ = max, Write();
}
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v, Write();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v, Write();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v, Write();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    Write();
}

// Solves size() for the delta: in a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size
// of 150 stores -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = parentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    Write();
}

// Distance from the lower anchor corner to the rect's lower-left corner; the anchor span cancels
// out, so no parent is needed.
Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
            anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Set first because the position below uses it. Offsets of 10 and -10 with a centred pivot
    // give a delta of -20 and position 0.
    sizeDelta_ = max - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    Write();
}

// An empty parent rect makes anchors count for nothing, leaving the size delta as the size.
Rect RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return {};
    const RectTransform* p = Of(*parent);
    return p ? p->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    if (isCanvasRoot_) return canvasSize_;
    const Rect parent = parentRect();
    return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// Given in the object's own space with the pivot at the origin: width 200 and pivot 0.5 run from
// -100 to 100.
Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::PivotLocalPosition() const {
    const Rect parent = parentRect();
    // The anchor reference point: between the anchor corners, by the pivot.
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {parent.x + parent.width * ax + anchoredPosition_.x,
            parent.y + parent.height * ay + anchoredPosition_.y};
}

void RectTransform::Write() {
    if (isCanvasRoot_) return;  // the canvas places itself
    const Vec2 p = PivotLocalPosition();
    Vec3& local = transform().localPosition;
    local.x = p.x;
    local.y = p.y;
    // Remembered so that Sync can tell a move made elsewhere from its own. z is left alone.
    written_ = p;
    hasWritten_ = true;
}

void RectTransform::Sync() {
    if (isCanvasRoot_) return;
    const Vec3& local = transform().localPosition;
    // Before the first Write there is nothing to compare with, so the Transform's position is not
    // taken for a move. Afterwards, a shift of 12 adds 12 to the anchored position and survives
    // the Write below.
    if (hasWritten_ && (local.x != written_.x || local.y != written_.y)) {
        anchoredPosition_.x += local.x - written_.x;
        anchoredPosition_.y += local.y - written_.y;
    }
    Write();
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    // Order is lower left, upper left, upper right, lower right.
    corners[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
