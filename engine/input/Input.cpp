/*
 * Collects platform events in a queue and turns them into per-frame state once a frame. The Queue
 * methods only store; BeginFrame resets what lasted one frame, applies the stored events in order
 * and calls UI and world handlers as it goes, and the static queries read the result. A handler
 * called midway therefore sees the state up to its own event, not that of the whole frame. The
 * pointer list ties it together: an entry lives from its press until the start of the frame after
 * its release.
 */
#include "input/Input.h"

#include <algorithm>

#include "core/GameObject.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"
#include "ui/EventSystem.h"
#include "ui/UiWalk.h"

namespace engine {
namespace {
int Index(KeyCode k) {
    return static_cast<int>(k);
}
}  // namespace

// ---- queries ----

bool Input::GetMouseButtonDown(int button) {
    // Only button 0 exists here, and its down and up edges come from the primary pointer alone,
    // while GetMouseButton answers for any held pointer.
    return button == 0 && Get().mouseDown_;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Get().mouseUp_;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    for (const auto& p : Get().pointers_)
        if (p.held) return true;
    return false;
}

Vec2 Input::mousePosition() {
    return Get().mousePosition_;
}

// A pointer released this frame still counts, so that callers can see its Ended phase.
int Input::touchCount() {
    int n = 0;
    for (const auto& p : Get().pointers_)
        if (p.held || p.upThisFrame) ++n;
    return n;
}

// Indexes the same pointers that touchCount counts. An index out of range returns a default Touch,
// whose phase is Began, so check the count first.
Touch Input::GetTouch(int index) {
    int n = 0;
    for (const auto& p : Get().pointers_) {
        if (!p.held && !p.upThisFrame) continue;
        if (n++ == index) return {p.id, p.position, p.delta, p.phase};
    }
    return {};
}

bool Input::GetKeyDown(KeyCode key) {
    return Get().keysDown_[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return Get().keys_[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Get().keysUp_[Index(key)];
}
const std::string& Input::inputString() {
    return Get().inputString_;
}
const std::string& Input::compositionString() {
    return Get().compositionString_;
}
const std::string& Input::pastedString() {
    return Get().pastedString_;
}
bool Input::multiTouchEnabled() {
    return Get().multiTouch_;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Get().multiTouch_ = enabled;
}
bool Input::textInputActive() {
    return Get().textInput_;
}
void Input::SetTextInputActive(bool active) {
    Input& input = Get();
    input.textInput_ = active;
    // A field that closes in the middle of a composition must not leave its unfinished text to the
    // next one.
    if (!active) input.compositionString_.clear();
}

// ---- feeding ----

void Input::QueuePointer(PointerAction action, int pointerId, Vec2 screen) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Pointer;
    e.action = action;
    e.id = pointerId;
    e.position = screen;
    queue_.push_back(std::move(e));
}

void Input::QueueKey(KeyCode key, bool down) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Key;
    e.key = key;
    e.flag = down;
    queue_.push_back(std::move(e));
}

void Input::QueueText(const std::string& utf8) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Text;
    e.text = utf8;
    queue_.push_back(std::move(e));
}

void Input::QueueComposition(const std::string& utf8) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Composition;
    e.text = utf8;
    queue_.push_back(std::move(e));
}

void Input::QueuePaste(const std::string& utf8) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Paste;
    e.text = utf8;
    queue_.push_back(std::move(e));
}

void Input::QueueScroll(Vec2 screen, Vec2 delta) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Scroll;
    e.position = screen;
    e.delta = delta;
    queue_.push_back(std::move(e));
}

void Input::QueuePause(bool paused) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Pause;
    e.flag = paused;
    queue_.push_back(std::move(e));
}

// ---- the frame ----

Input::PointerState* Input::Find(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// With multi-touch off, a pointer passes if it is the primary one or if there is none; a negative
// primaryPointer_ means none.
bool Input::Accepts(int id) const {
    return multiTouch_ || primaryPointer_ < 0 || primaryPointer_ == id;
}

template <class Fn>
void Input::CallMouseHandlers(GameObject* object, Fn&& fn) {
    // The object may have gone or been switched off since the press, so this is checked at every
    // call.
    if (!object || !object->activeInHierarchy()) return;
    ForEachEnabled<IMouseHandler>(*object, fn);
}

void Input::PressWorld(PointerState& p) {
    p.worldPress = nullptr;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint({p.position.x, p.position.y, 0});
    Physics2D::Get().OverlapPoint({world.x, world.y}, worldHits_);
    // Takes the first hit that has a handler on itself or on an ancestor; colliders without one
    // don't block those after them. Only that one target gets the press.
    for (BoxCollider2D* hit : worldHits_) {
        if (GameObject* target = FindHandlerUpwards<IMouseHandler>(&hit->gameObject())) {
            p.worldPress = target;
            CallMouseHandlers(target, [](IMouseHandler& h) { h.OnMouseDown(); });
            return;
        }
    }
}

void Input::ApplyPointer(const QueuedEvent& e) {
    PointerState* p = Find(e.id);
    switch (e.action) {
        case PointerAction::Down: {
            // A second Down for a pointer already held is dropped, so a press can't begin twice
            // without a release.
            if (!Accepts(e.id) || (p && p->held)) return;
            // An entry can still exist when a pointer is released and pressed again within one
            // frame; it is reused, keeping ids unique in the list.
            if (!p) {
                pointers_.push_back({});
                p = &pointers_.back();
                p->id = e.id;
            }
            p->held = true;
            p->delta = {};
            p->position = e.position;
            p->phase = TouchPhase::Began;
            p->downThisFrame = true;
            // The first pointer down becomes primary and drives the mouse queries until its
            // release.
            if (primaryPointer_ < 0) primaryPointer_ = e.id;
            if (e.id == primaryPointer_) mouseDown_ = true, mousePosition_ = e.position;
            UiSystem::Get().PointerDown(e.id, e.position);
            PressWorld(*p);
            break;
        }
        case PointerAction::Move: {
            if (!Accepts(e.id)) return;
            // With no button down there is no primary pointer, and plain hovering moves the mouse
            // position.
            if (primaryPointer_ < 0 || e.id == primaryPointer_) mousePosition_ = e.position;
            if (!p) return UiSystem::Get().PointerMove(e.id, e.position);  // hover only
            // Several moves in a frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
            p->delta = p->delta + (e.position - p->position);
            p->position = e.position;
            // Began outlasts moves in the same frame; otherwise a quick press and move would hide
            // the start of the touch from GetTouch.
            if (p->held && p->phase != TouchPhase::Began) p->phase = TouchPhase::Moved;
            UiSystem::Get().PointerMove(e.id, e.position);
            break;
        }
        case PointerAction::Up: {
            // Accepts isn't asked here: a held pointer passed it at its press, and must still be
            // released if multi-touch was turned off since.
            if (!p || !p->held) return;
            p->delta = p->delta + (e.position - p->position);
            p->position = e.position;
            p->held = false;
            p->phase = TouchPhase::Ended;
            p->upThisFrame = true;
            if (e.id == primaryPointer_) {
                mouseUp_ = true;
                mousePosition_ = e.position;
                // Another finger still held doesn't take over; the next Down becomes primary.
                primaryPointer_ = -1;
            }
            UiSystem::Get().PointerUp(e.id, e.position);
            // The press is taken out before the handlers run, so the pointer no longer refers to
            // the object by then. OnMouseUp goes to the object that was pressed, wherever the
            // pointer is now.
            GameObject* pressed = p->worldPress.get();
            p->worldPress = nullptr;
            CallMouseHandlers(pressed, [](IMouseHandler& h) { h.OnMouseUp(); });
            break;
        }
    }
}

void Input::BeginFrame() {
    // Pointers released last frame are gone; held ones are stationary until they move.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [](const PointerState& p) { return !p.held; }),
                    pointers_.end());
    for (auto& p : pointers_) {
        p.phase = TouchPhase::Stationary;
        p.delta = {};
        p.downThisFrame = p.upThisFrame = false;
    }
    // Only the edges are reset. keys_ holds the level and changes with key events alone.
    std::fill(std::begin(keysDown_), std::end(keysDown_), false);
    std::fill(std::begin(keysUp_), std::end(keysUp_), false);
    inputString_.clear();
    pastedString_.clear();
    mouseDown_ = mouseUp_ = false;

    // Handlers may queue more input; that belongs to the next frame.
    applying_.swap(queue_);
    for (const QueuedEvent& e : applying_) {
        switch (e.kind) {
            case QueuedEvent::Kind::Pointer:
                ApplyPointer(e);
                break;
            case QueuedEvent::Kind::Key: {
                const int k = Index(e.key);
                // Comparing with the held state filters out repeated Down events, so GetKeyDown
                // fires once per press. A key pressed and released within one frame sets both
                // edges, though GetKey is then false.
                if (e.flag && !keys_[k]) keysDown_[k] = true;
                if (!e.flag && keys_[k]) keysUp_[k] = true;
                keys_[k] = e.flag;
                break;
            }
            case QueuedEvent::Kind::Text:
                inputString_ += e.text;
                // Text arrives when a composition is committed.
                compositionString_.clear();
                break;
            case QueuedEvent::Kind::Composition:
                // Each event carries the whole composition, so it replaces the former text, while
                // typed and pasted text are appended.
                compositionString_ = e.text;
                break;
            case QueuedEvent::Kind::Paste:
                pastedString_ += e.text;
                break;
            case QueuedEvent::Kind::Scroll:
                UiSystem::Get().Scroll(e.position, e.delta);
                break;
            case QueuedEvent::Kind::Pause:
                onApplicationPause.Raise(e.flag);
                break;
        }
    }
    // This vector becomes queue_ at the next swap; events left in it would be applied a second
    // time.
    applying_.clear();

    // World presses get a drag call every frame they stay held after the press.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        PointerState& p = pointers_[i];
        // The frame of the press is skipped, so OnMouseDrag starts one frame after OnMouseDown.
        // Running after the queue, it sees this frame's last position.
        if (!p.held || p.downThisFrame) continue;
        CallMouseHandlers(p.worldPress.get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
    }
}

}  // namespace engine
