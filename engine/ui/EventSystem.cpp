/*
 * Turns raw pointer events into calls on the handlers of UI objects. A press raycasts the
 * canvases, picks the objects that will receive the press and the drag, and stores them in the
 * pointer's record; later moves and the release work from that record, not from what then lies
 * under the pointer, except that a click also checks the release point. EventSystem components act
 * as a gate: when delivery is off, positions are still tracked but handlers are not called.
 * Handlers may change the UI while they run, so stored targets are read again after callbacks.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/UiWalk.h"

namespace engine {
namespace {

float DistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

void CollectHits(GameObject& o, const Canvas& canvas, Vec3 world, std::vector<RaycastHit>& hits) {
    if (!IsShown(o)) return;
    // Leaves out the whole subtree, not just this object.
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
    const Vec3 local3 = o.transform().InverseTransformPoint(world);
    const Vec2 local{local3.x, local3.y};
    if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        if (auto* rt = RectTransform::Of(o); rt && !rt->rect().Contains(local)) return;
    }
    ForEachEnabled<Graphic>(o, [&](Graphic& g) {
        if (g.raycastTarget && g.HitTest(local)) hits.push_back({&g, &o});
    });
    // Children come after their parent, and later siblings after earlier ones, so hits build up
    // from back to front.
    for (size_t i = 0; i < o.childCount(); ++i) CollectHits(*o.GetChild(i), canvas, world, hits);
}

template <class Handler, class Fn>
void Execute(GameObject* target, Fn&& fn) {
    if (!target) return;
    ForEachEnabled<Handler>(*target, [&](Handler& h) {
        // Checked right before the call, because an earlier handler on the same object may have
        // switched it off. The reference cast throws std::bad_cast if a handler is not also a
        // Component.
        if (dynamic_cast<Component&>(h).isActiveAndEnabled()) fn(h);
    });
}

}  // namespace

// ---- EventSystem component ----

EventSystem* EventSystem::current() {
    for (EventSystem* e : UiSystem::Get().eventSystems)
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

bool EventSystem::IsDeliveryEnabled() {
    const auto& all = UiSystem::Get().eventSystems;
    // An empty list means the scene has no event system, which leaves input on.
    return all.empty() || current() != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    return UiSystem::Get().IsPointerOverUI(pointerId);
}

GameObject* EventSystem::currentSelected() {
    return UiSystem::Get().selected.get();
}

void EventSystem::SetSelected(GameObject* object) {
    UiSystem& ui = UiSystem::Get();
    GameObject* old = ui.selected.get();
    if (old == object) return;
    // Stored before the callbacks, so a handler that asks for the current selection already sees
    // the new object, and selecting that object again returns early.
    ui.selected = object;
    if (old) ForEachEnabled<ISelectHandler>(*old, [](ISelectHandler& h) { h.OnDeselect(); });
    if (object) ForEachEnabled<ISelectHandler>(*object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Event systems stay listed while disabled: a scene whose only event system is
// switched off gets no UI input.
void EventSystem::OnEnable() {
    auto& all = UiSystem::Get().eventSystems;
    // OnDisable leaves the entry in place, so enabling again must not add a second one.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void EventSystem::OnDisable() {}

void EventSystem::OnDestroy() {
    auto& all = UiSystem::Get().eventSystems;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// ---- UiSystem ----

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() {
    sorted_.clear();
    // Nested canvases are left out: they are reached as descendants of their root, and listing
    // them too would visit them twice.
    for (Canvas* c : canvases_)
        if (Canvas::Of(c->gameObject()) == c && c->gameObject().activeInHierarchy() &&
            !c->gameObject().isDestroyPending())
            sorted_.push_back(c);
    // Insertion sort: stable, no allocation, and the list is short.
    for (size_t i = 1; i < sorted_.size(); ++i) {
        Canvas* c = sorted_[i];
        // Pairs compare the mode first: a camera canvas with order 5 is (0, 5) and still comes
        // before an overlay canvas with order 0, which is (1, 0).
        auto key = [](const Canvas* k) {
            return std::pair<int, int>(
                k->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0, k->sortingOrder);
        };
        size_t j = i;
        // The strict comparison keeps canvases with equal keys in the order they were added.
        while (j > 0 && key(sorted_[j - 1]) > key(c)) {
            sorted_[j] = sorted_[j - 1];
            --j;
        }
        sorted_[j] = c;
    }
    return sorted_;
}

void UiSystem::Raycast(Vec2 screen, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (Canvas* c : SortedCanvases())
        CollectHits(c->gameObject(), *c, c->ScreenToWorld(screen), hits);
    // Collected back to front; callers expect the topmost hit first.
    std::reverse(hits.begin(), hits.end());
}

GameObject* UiSystem::RaycastTop(Vec2 screen) {
    Raycast(screen, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject;
}

// Finds or creates the record for an id and remembers it as the last one seen. The reference holds
// until another new id is appended, which may move the records.
UiSystem::Pointer& UiSystem::PointerFor(int id) {
    lastPointer_ = id;
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

const UiSystem::Pointer* UiSystem::FindPointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool UiSystem::IsPointerOverUI(int pointerId) {
    const Pointer* p = nullptr;
    if (pointerId >= 0) {
        p = FindPointer(pointerId);
    } else {
        // Without a break, the held pointer latest in the list is taken; if none is held, the last
        // one seen is used.
        for (auto& q : pointers_)
            if (q.down) p = &q;
        if (!p) p = FindPointer(lastPointer_);
    }
    return p && RaycastTop(p->data.position) != nullptr;
}

void UiSystem::PointerDown(int id, Vec2 screen) {
    Pointer& p = PointerFor(id);
    p.down = true;
    PointerEventData& e = p.data;
    e.position = e.pressPosition = screen;
    e.delta = {};
    e.dragging = false;
    e.eligibleForClick = true;
    // Cleared before the delivery check, so a press made while input is off leaves no target for
    // the moves and release that follow.
    p.press = p.drag = p.rawPress = nullptr;
    if (!EventSystem::IsDeliveryEnabled()) return;

    GameObject* top = RaycastTop(screen);
    e.pointerEnter = top;
    GameObject* press = FindHandlerUpwards<IPointerDownHandler>(top);
    GameObject* click = FindHandlerUpwards<IPointerClickHandler>(top);
    GameObject* drag = FindHandlerUpwards<IDragHandler>(top);
    // With no press handler the click handler stands in, so that the release can still match it.
    e.pointerPress = press ? press : click;
    e.pointerDrag = drag;
    p.press = e.pointerPress;
    p.drag = drag;
    p.rawPress = top;
    // Pressing where nothing selectable is found passes null and so clears the selection.
    EventSystem::SetSelected(FindHandlerUpwards<ISelectHandler>(top));
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::PointerMove(int id, Vec2 screen) {
    Pointer& p = PointerFor(id);
    PointerEventData& e = p.data;
    // Tracked for hovering pointers and while delivery is off too, so the next delta covers just
    // the latest step.
    e.delta = screen - e.position;
    e.position = screen;
    if (!p.down || !EventSystem::IsDeliveryEnabled()) return;
    GameObject* drag = p.drag.get();
    // Squared lengths avoid a root: with the threshold at 10, a move of (6, 8) gives 36 + 64 = 100
    // and starts the drag. The distance is measured from the press point, so slow movement adds
    // up.
    if (drag && !e.dragging &&
        DistanceSquared(e.pressPosition, screen) >= dragThresholdPixels * dragThresholdPixels) {
        e.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag taken by another object (a list under a button) cancels the press.
        if (GameObject* press = p.press.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            p.press = nullptr;
            e.pointerPress = nullptr;
        }
    }
    // Read again because OnBeginDrag or OnPointerUp may have changed it. The move that begins a
    // drag also delivers its first OnDrag.
    if (e.dragging && (drag = p.drag.get()))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::PointerUp(int id, Vec2 screen) {
    Pointer& p = PointerFor(id);
    PointerEventData& e = p.data;
    e.delta = screen - e.position;
    e.position = screen;
    if (!p.down) return;
    p.down = false;
    if (EventSystem::IsDeliveryEnabled()) {
        GameObject* top = RaycastTop(screen);
        if (GameObject* press = p.press.get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            GameObject* click = FindHandlerUpwards<IPointerClickHandler>(top);
            // A click needs the release to find the same object that was pressed, and that object
            // must still be there after OnPointerUp. An object that handles both press and drag
            // stays eligible after dragging.
            if (e.eligibleForClick && click == press && p.press.get())
                Execute<IPointerClickHandler>(
                    press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        }
        if (GameObject* drag = p.drag.get(); drag && e.dragging)
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    // Reset even when delivery is off, so nothing carries over into the next press.
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress = e.pointerDrag = nullptr;
    p.press = p.drag = p.rawPress = nullptr;
}

void UiSystem::Scroll(Vec2 screen, Vec2 delta) {
    if (!EventSystem::IsDeliveryEnabled()) return;
    // A fresh event, so scrolling leaves the pointer records untouched.
    PointerEventData e;
    e.position = screen;
    e.scrollDelta = delta;
    GameObject* target = FindHandlerUpwards<IScrollHandler>(RaycastTop(screen));
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
