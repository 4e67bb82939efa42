/*
 * Fixes the order of a hint's life: StartContent activates and places the object, then kills the
 * old sequence before the custom start may build a new one. FinishContent acts at most once per
 * start.
 */
#include "tutorial/TutorialContent.h"

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace qx {

void TutorialContent::StartContent() {
    isFinished = false;
    gameObject().SetActive(true);
    SetObjectPos();
    _seq.Kill();
    StartContent_custom();
}

void TutorialContent::FinishContent() {
    if (isFinished) return;
    isFinished = true;
    FinishContent_custom();
}

void TutorialContent::OffContent() {
    OffContent_custom();
    gameObject().SetActive(false);
    _seq.Kill(true);
}

void TutorialContent::SetObjectPos() {
    if (!_myRect || !_pivot) return;
    _myRect->SetAnchors(_pivot->anchorMin(), _pivot->anchorMax());
    _myRect->SetAnchoredPosition(_pivot->anchoredPosition());
}

}  // namespace qx
