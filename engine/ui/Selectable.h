#pragma once

#include "core/Component.h"
#include "core/Event.h"
#include "core/Object.h"
#include "ui/Graphic.h"
#include "ui/PointerEvents.h"

namespace engine {

// Base of the widgets a pointer works: the interactable switch (also off while a
// CanvasGroup above says so), a target graphic tinted by state, and a hook that
// tells when the widget is pressed and released (for press animations).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    bool colorTint = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<bool> onPressStateChanged;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    bool pressed_ = false;
};

// A click target: onClick runs when a press and its release both land on it
// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it as a pointer would (ignored when not interactable).
    void Press();
};

}  // namespace engine
