/*
 * Tracks whether a pointer holds a widget down, reports changes through an event and tints the
 * target graphic each frame from that state. Clicks are separate: Button checks that it is enabled
 * and interactable before raising onClick.
 */
#include "ui/Selectable.h"

#include "core/GameObject.h"
#include "ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPressStateChanged.Raise(true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Interactability is not checked here, so a widget switched off while held still reports its
    // release.
    if (!pressed_) return;
    pressed_ = false;
    onPressStateChanged.Raise(false);
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic.get();
    if (!g || !colorTint) return;
    if (!IsInteractable())
        g->tint = disabledColor;
    else
        g->tint = pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine
