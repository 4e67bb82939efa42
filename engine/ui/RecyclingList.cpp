/*
 * Keeps a scrolled list cheap by giving objects only to the rows near the viewport. Each
 * LateUpdate reads how far the ScrollRect's content has moved, turns that into a range of row
 * indices, returns the cells outside it and fetches, places and fills the missing ones. Cells come
 * from the component set as cell source or else from the list's own pool, data from a component or
 * a function. Rows already laid out are not filled again by scrolling, so changed data needs
 * RefreshCells or RefillCells.
 */
#include "ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "layout/SceneLoader.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace engine {

// Cells already in view stay; they are handed to whichever source is set when they leave.
void RecyclingList::SetCellSource(Component* source) {
    cellSource_ = source;
}
void RecyclingList::SetDataSource(Component* source) {
    dataSource_ = source;
}
void RecyclingList::SetDataFunction(std::function<void(GameObject&, int)> provide) {
    provide_ = std::move(provide);
}

// The list serves as its own source when none is set or the component lacks the interface.
IListCellSource& RecyclingList::CellSource() {
    if (auto* s = dynamic_cast<IListCellSource*>(cellSource_.get())) return *s;
    return *this;
}

// A data component wins over the function; with neither, the cell keeps its old look.
void RecyclingList::Provide(GameObject& cell, int index) {
    if (auto* d = dynamic_cast<IListDataSource*>(dataSource_.get()))
        d->ProvideData(cell, index);
    else if (provide_)
        provide_(cell, index);
}

GameObject* RecyclingList::CellAt(int index) const {
    for (const Cell& c : cells_)
        if (c.index == index) return c.object.get();
    return nullptr;
}

// Reuses the last returned cell, skipping pool entries whose object is gone, before it
// instantiates a new one under the content. The index is ignored, as any pooled cell fits any row.
GameObject* RecyclingList::GetObject(int) {
    while (!pool_.empty()) {
        GameObject* o = pool_.back().get();
        pool_.pop_back();
        if (o) {
            o->SetActive(true);
            return o;
        }
    }
    ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return nullptr;
    if (!cellTemplate.empty())
        return SceneLoader::Instantiate(cellTemplate, &content->gameObject());
    if (cellLayout.is_object())
        return SceneLoader::InstantiateJson(cellLayout, &content->gameObject());
    return nullptr;
}

void RecyclingList::ReturnObject(GameObject& cell) {
    cell.SetActive(false);
    pool_.emplace_back(&cell);
}

void RecyclingList::ReturnCell(Cell& cell) {
    if (GameObject* o = cell.object.get()) CellSource().ReturnObject(*o);
    // The null reference marks the entry for removal in UpdateCells.
    cell.object = nullptr;
}

void RecyclingList::RefillCells() {
    for (Cell& c : cells_) ReturnCell(c);
    cells_.clear();
    UpdateCells(true);
}

void RecyclingList::RefreshCells() {
    for (Cell& c : cells_)
        if (GameObject* o = c.object.get()) Provide(*o, c.index);
}

void RecyclingList::PlaceCell(GameObject& cell, int index) {
    ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    if (cell.parent() != &content->gameObject()) cell.SetParent(&content->gameObject());
    RectTransform& rt = RectTransform::Ensure(cell);
    // Rows hang from the content's top edge and span its width.
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, cellHeight});
    // With paddingTop 10, cellHeight 100 and spacing 5, row 3 gets y = -(10 + 3 * 105) = -325.
    rt.SetAnchoredPosition({0, -(paddingTop + static_cast<float>(index) * (cellHeight + spacing))});
}

void RecyclingList::UpdateCells(bool forceFill) {
    ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    RectTransform& view =
        scroll->viewport ? *scroll->viewport.get() : RectTransform::Ensure(gameObject());

    // A probe cell for row 0 gives the missing height and goes straight back to its source. The
    // minimum of 1 keeps a flat cell from making the stride zero when there is no spacing.
    if (cellHeight <= 0 && totalCount > 0) {
        if (GameObject* probe = CellSource().GetObject(0)) {
            cellHeight = std::max(1.0f, RectTransform::Ensure(*probe).size().y);
            CellSource().ReturnObject(*probe);
        } else {
            cellHeight = 100;
        }
    }
    const float stride = cellHeight + spacing;
    // laidOutCount_ starts at -1, so even an empty list sizes its content on the first pass.
    if (laidOutCount_ != totalCount) {
        laidOutCount_ = totalCount;
        // The last row has no spacing below it: 10 rows of 100 with spacing 5 and paddings of 10
        // give 20 + 1050 - 5 = 1065.
        const float height = paddingTop + paddingBottom + std::max(0, totalCount) * stride -
                             (totalCount > 0 ? spacing : 0);
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
    // How far the content's top edge has risen above the viewport's top edge.
    const Rect viewRect = view.rect();
    const Rect contentRect = content->rect();
    const float contentTop = content->transform().localPosition.y + contentRect.yMax();
    const float scrolled = contentTop - viewRect.yMax();
    // One extra row above and below, so a row never pops in at the edge.
    int first = static_cast<int>(std::floor((scrolled - paddingTop) / stride)) - 1;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    first = std::clamp(first, 0, std::max(0, totalCount - 1));
    // With stride 100, no padding, scrolled 250 and a view 300 high, first is 2 - 1 = 1 and last
    // is ceil(5.5) = 6, around the visible rows 2 to 5.
    int last = static_cast<int>(std::ceil((scrolled - paddingTop + viewRect.height) / stride));
    last = std::clamp(last, -1, totalCount - 1);
    if (totalCount <= 0) last = -1;

    // Return cells that left the range.
    for (Cell& c : cells_)
        if (c.index < first || c.index > last || !c.object) ReturnCell(c);
    // Entries whose object vanished go too, so the loop below fetches those rows anew.
    cells_.erase(
        std::remove_if(cells_.begin(), cells_.end(), [](const Cell& c) { return !c.object; }),
        cells_.end());
    for (int i = first; i <= last; ++i) {
        if (CellAt(i)) {
            if (forceFill) Provide(*CellAt(i), i);
            continue;
        }
        GameObject* cell = CellSource().GetObject(i);
        // If the source has nothing to give, the remaining rows wait for the next frame's attempt.
        if (!cell) break;
        cells_.push_back({i, cell});
        PlaceCell(*cell, i);
        Provide(*cell, i);
    }
    // Counts the extra row above, so it can be one less than the first row really seen.
    first_ = first;
}

void RecyclingList::LateUpdate() {
    UpdateCells(false);
}

}  // namespace engine
