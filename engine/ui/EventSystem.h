#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

// The user-interface input switch of a scene. While a scene has EventSystem
// components and none of them is enabled, pointers reach no widget (game code
// uses this to block input during an animation). A scene without one still
// gets UI input.
class EventSystem final : public Component {
  public:
    // The enabled event system, or null.
    static EventSystem* current();
    // Whether UI events are delivered now.
    static bool IsDeliveryEnabled();

    // Whether the given (or the first held / last known) pointer is over a UI
    // element that takes raycasts.
    static bool IsPointerOverGameObject(int pointerId = -1);

    static GameObject* currentSelected();
    static void SetSelected(GameObject* object);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

// Per-runtime UI state: the canvases, the event systems, the pointers the UI
// is tracking and the selected object. The input module feeds it pointer
// events; the layout pass and the draw list walk its canvases.
class UiSystem final : public RuntimeExtension {
  public:
    explicit UiSystem(Runtime&) {}
    static UiSystem& Get() {
        Engine::Ensure();
        return Runtime::Current().Extension<UiSystem>();
    }

    // Root canvases in drawing order (camera canvases by order, then overlay ones).
    const std::vector<Canvas*>& SortedCanvases();
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);

    // Everything under the screen point that takes raycasts, topmost first.
    void Raycast(Vec2 screen, std::vector<RaycastHit>& hits);
    GameObject* RaycastTop(Vec2 screen);

    // Pointer events from the input module (screen pixels, y up).
    void PointerDown(int pointerId, Vec2 screen);
    void PointerMove(int pointerId, Vec2 screen);
    void PointerUp(int pointerId, Vec2 screen);
    void Scroll(Vec2 screen, Vec2 delta);
    // Whether a pointer currently held (or last seen) lies over the UI.
    bool IsPointerOverUI(int pointerId);

    // The layout pass: places canvases, syncs rects, runs layout groups.
    void LayoutPass();

    std::vector<EventSystem*> eventSystems;
    Ref<GameObject> selected;
    float dragThresholdPixels = 10;

  private:
    struct Pointer {
        int id = 0;
        bool down = false;
        bool overUi = false;
        PointerEventData data;
        Ref<GameObject> press, drag, rawPress;
    };
    Pointer& PointerFor(int id);
    const Pointer* FindPointer(int id) const;

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    bool sortedDirty_ = true;
    std::vector<Pointer> pointers_;
    std::vector<RaycastHit> hits_;
    int lastPointer_ = 0;
};

}  // namespace engine
