/*
 * Measures and places the children of a UI object in rows, columns or grids. ApplyLayout first
 * lets the fitters set the object's own size, then lets the groups place the children inside it.
 * Measuring runs down the tree: PreferredSizeOf asks a nested group for its PreferredSize, and a
 * linear group in turn asks PreferredSizeOf for each child taking part. TakesPart is the common
 * filter, so counting, measuring and placing agree on the children, and their order in the parent
 * gives the order on screen.
 */
#include "ui/LayoutGroup.h"

#include <algorithm>

#include "core/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiWalk.h"

namespace engine {
namespace {

// A child without a RectTransform is left out here, so the loops that call Ensure after this test
// do not add one. A disabled LayoutElement cannot exclude its object.
bool TakesPart(GameObject& child) {
    if (!IsShown(child) || !RectTransform::Of(child)) return false;
    auto* e = child.GetComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}

// Fraction along the free space: 0 start, 0.5 centre, 1 end (x left->right, y top->bottom).
Vec2 AlignmentFraction(TextAnchor a) {
    // Needs the TextAnchor values to run row by row from the upper left, three to a row: value 5
    // gives column 2 and row 1, so {1, 0.5}.
    const int column = static_cast<int>(a) % 3;
    const int row = static_cast<int>(a) / 3;
    return {column * 0.5f, row * 0.5f};
}

// Places a child by its top-left corner at (x, y down from the top) inside the parent rect.
void PlaceTopLeft(RectTransform& rt, float x, float yDown, float w, float h) {
    // With both anchors on one point the size delta is the size itself. y counts up from the
    // parent's top edge, hence the minus: x 10, yDown 20, size 100 by 40 and a centred pivot give
    // the position {60, -40}.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({w, h});
    const Vec2 pivot = rt.pivot();
    rt.SetAnchoredPosition({x + w * pivot.x, -yDown - h * (1 - pivot.y)});
}

}  // namespace

// The first enabled source wins, in the order linear group, grid, text; without one the current
// size stands. An enabled LayoutElement then overrides each axis on its own, and 0 counts as a set
// value because only negatives mean unset.
Vec2 PreferredSizeOf(GameObject& child) {
    RectTransform& rt = RectTransform::Ensure(child);
    Vec2 size = rt.size();
    if (auto* g = child.GetComponent<LinearLayoutGroup>(); g && g->enabled())
        size = g->PreferredSize();
    else if (auto* grid = child.GetComponent<GridLayoutGroup>(); grid && grid->enabled())
        size = grid->PreferredSize();
    else if (auto* text = child.GetComponent<Text>(); text && text->enabled())
        size = {text->preferredWidth(), text->preferredHeight()};
    if (auto* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

// Three children 30 high in a column with spacing 5 and padding 10 above and below give 90 + 10 +
// 20 = 120. An empty group asks for its padding alone.
Vec2 LinearLayoutGroup::PreferredSize() const {
    float along = 0, across = 0;
    int n = 0;
    GameObject& o = gameObject();
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject& c = *o.GetChild(i);
        if (!TakesPart(c)) continue;
        const Vec2 s = PreferredSizeOf(c);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
        ++n;
    }
    if (n > 1) along += spacing * static_cast<float>(n - 1);
    const float w = (vertical_ ? across : along) + padding.left + padding.right;
    const float h = (vertical_ ? along : across) + padding.top + padding.bottom;
    return {w, h};
}

// Works in two passes, with "along" as the direction of the run and "across" as the other axis.
// The first pass totals the sizes to find the free space, the second places the children, so both
// must choose a child's length along the run in the same way.
void LinearLayoutGroup::Arrange() {
    GameObject& o = gameObject();
    const Rect area = RectTransform::Ensure(o).rect();
    const float innerW = area.width - padding.left - padding.right;
    const float innerH = area.height - padding.top - padding.bottom;
    const float innerAlong = vertical_ ? innerH : innerW;
    const float innerAcross = vertical_ ? innerW : innerH;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    int n = 0;
    float total = 0;
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject& c = *o.GetChild(i);
        if (!TakesPart(c)) continue;
        const Vec2 s = controlAlong ? PreferredSizeOf(c) : RectTransform::Ensure(c).size();
        total += vertical_ ? s.y : s.x;
        ++n;
    }
    if (n == 0) return;
    total += spacing * static_cast<float>(n - 1);
    // Clamped at 0, so a run that is too long starts at the padding and overflows at the far end,
    // whatever the alignment. With 300 inside and a total of 200, 100 is free: a centred run
    // starts at 50, or three expanded children gain 33.3 each.
    const float free = std::max(0.0f, innerAlong - total);
    const float extraEach = controlAlong && expandAlong ? free / static_cast<float>(n) : 0;
    const Vec2 align = AlignmentFraction(childAlignment);
    // Once the free space is shared out the run fills the area, and nothing is left to align.
    float pos = (extraEach > 0 ? 0 : free * (vertical_ ? align.y : align.x));

    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject& c = *o.GetChild(i);
        if (!TakesPart(c)) continue;
        RectTransform& rt = RectTransform::Ensure(c);
        const Vec2 preferred = PreferredSizeOf(c);
        Vec2 s = rt.size();
        float alongSize = controlAlong ? (vertical_ ? preferred.y : preferred.x) + extraEach
                                       : (vertical_ ? s.y : s.x);
        float acrossSize = vertical_ ? s.x : s.y;
        if (controlAcross)
            acrossSize = expandAcross ? innerAcross : (vertical_ ? preferred.x : preferred.y);
        // Not clamped, unlike the free space along the run: a centred child of 140 in 100 starts
        // at -20 and sticks out evenly on both sides.
        const float acrossPos = (innerAcross - acrossSize) * (vertical_ ? align.x : align.y);
        if (vertical_)
            PlaceTopLeft(rt, padding.left + acrossPos, padding.top + pos, acrossSize, alongSize);
        else
            PlaceTopLeft(rt, padding.left + pos, padding.top + acrossPos, alongSize, acrossSize);
        pos += alongSize + spacing;
    }
}

// The result is at least 1, since callers divide by it. A fixed row count is turned into columns
// by rounding up: 7 children in 3 rows need 3 columns.
int GridLayoutGroup::Columns(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount)
        return std::max(1,
                        (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    // n columns have only n - 1 gaps, so one spacing is added before dividing: width 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    const float inner = width - padding.left - padding.right + spacing.x;
    return std::max(1, static_cast<int>(inner / (cellSize.x + spacing.x)));
}

Vec2 GridLayoutGroup::PreferredSize() const {
    GameObject& o = gameObject();
    int count = 0;
    for (size_t i = 0; i < o.childCount(); ++i) count += TakesPart(*o.GetChild(i)) ? 1 : 0;
    // For a flexible grid the columns come from the current width, so the preferred height depends
    // on it too.
    const int columns = Columns(RectTransform::Ensure(o).size().x, count);
    const int rows = (count + columns - 1) / columns;
    const int shownColumns = std::min(columns, count);
    return {padding.left + padding.right + shownColumns * cellSize.x +
                std::max(0, shownColumns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    GameObject& o = gameObject();
    const Rect area = RectTransform::Ensure(o).rect();
    int count = 0;
    for (size_t i = 0; i < o.childCount(); ++i) count += TakesPart(*o.GetChild(i)) ? 1 : 0;
    if (count == 0) return;
    const int columns = Columns(area.width, count);
    const int rows = (count + columns - 1) / columns;
    // With fewer children than columns only the occupied ones count, so two children in a
    // five-column grid are aligned as a block of two.
    const int usedColumns = std::min(columns, count);
    const float usedW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    const Vec2 align = AlignmentFraction(childAlignment);
    const float startX =
        padding.left + (area.width - padding.left - padding.right - usedW) * align.x;
    const float startY =
        padding.top + (area.height - padding.top - padding.bottom - usedH) * align.y;
    int k = 0;
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject& c = *o.GetChild(i);
        if (!TakesPart(c)) continue;
        // k counts only children that take part, so hidden ones leave no hole. With 3 columns, k =
        // 4 lands in column 1 of row 1.
        const int col = k % columns, row = k / columns;
        PlaceTopLeft(RectTransform::Ensure(c), startX + col * (cellSize.x + spacing.x),
                     startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
        ++k;
    }
}

void ContentSizeFitter::Fit() {
    GameObject& o = gameObject();
    RectTransform& rt = RectTransform::Ensure(o);
    // Both axes use this one measurement, taken before either is changed. A LayoutElement on the
    // object itself overrides its content here.
    Vec2 preferred = PreferredSizeOf(o);
    if (fitHorizontal && rt.size().x != preferred.x)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (fitVertical && rt.size().y != preferred.y)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ApplyLayout(GameObject& o) {
    // Fitters go first because Arrange reads the rect they set.
    ForEachEnabled<ContentSizeFitter>(o, [](ContentSizeFitter& f) { f.Fit(); });
    ForEachEnabled<LinearLayoutGroup>(o, [](LinearLayoutGroup& g) { g.Arrange(); });
    ForEachEnabled<GridLayoutGroup>(o, [](GridLayoutGroup& g) { g.Arrange(); });
}

}  // namespace engine
