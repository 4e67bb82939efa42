#pragma once

#include "core/Math.h"

namespace engine {

class GameObject;

// One pointer's state as the UI event system delivers it. Positions are screen
// pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 scrollDelta{};
    GameObject* pointerPress = nullptr;  // receives up and click
    GameObject* pointerDrag = nullptr;   // receives the drag events
    GameObject* pointerEnter = nullptr;  // topmost hit under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

// Components implement the events they care about. The event system sends each
// event to the first object, from the hit object up through its parents, that
// has a component with the matching interface.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Focus, for widgets that take keyboard input after a tap (InputField).
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
