/*
 * Opens and closes the two celebration popups and keeps PopupWatch informed. Both go through Show,
 * which reports only real changes of state, so repeated opens or closes send nothing twice.
 * InitPopup has to run before the buttons can close anything.
 */
#include "meta/home/QxPopups.h"

#include "core/GameObject.h"
#include "popup/PopupWatch.h"
#include "tween/Tweens.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

void Show(engine::GameObject& popup, bool shown) {
    if (popup.activeSelf() == shown) return;
    popup.SetActive(shown);
    PopupWatch::Report(popup.name(), shown);
}

}  // namespace

void Popup_QxClear::InitPopup() {
    if (engine::GameObject* ok = gameObject().Find("Background/Btn_ok")) {
        btn_ok = ok->GetComponent<engine::Button>();
        if (btn_ok) btn_ok->onClick.Subscribe(*this, [this] { ClosePopup(); });
    }
    r_emphasis = gameObject().Find("Background/Image_emphasis");
}

void Popup_QxClear::OpenPopup() {
    Show(gameObject(), true);
    // The rotation loops without end and closing does not stop it, so a reopened popup must not
    // start a second one. Each loop is a full turn of -360 degrees in 1.875 s, at an even speed.
    if (r_emphasis && !seq_em.IsActive())
        seq_em = engine::Tweens::Rotate(*r_emphasis, -360, 1.875f, engine::RotateMode::FastBeyond360)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Incremental);
}

void Popup_QxClear::ClosePopup() { Show(gameObject(), false); }

// A popup destroyed while open never passes through ClosePopup, so its closing is reported here;
// one already closed has been reported by Show.
void Popup_QxClear::OnDestroy() {
    if (gameObject().activeSelf()) PopupWatch::Report(gameObject().name(), false);
}

void Popup_PuzzleAllClear::OnDestroy() {
    if (gameObject().activeSelf()) PopupWatch::Report(gameObject().name(), false);
}

void Popup_PuzzleAllClear::InitPopup() {
    if (engine::GameObject* ok = gameObject().Find("Background/Btn_ok")) {
        btn_ok = ok->GetComponent<engine::Button>();
        if (btn_ok) btn_ok->onClick.Subscribe(*this, [this] { ClosePopup(); });
    }
    // A tap anywhere on the popup closes it too.
    if (auto* self = gameObject().GetComponent<engine::Button>())
        self->onClick.Subscribe(*this, [this] { ClosePopup(); });
}

void Popup_PuzzleAllClear::OpenPopup() { Show(gameObject(), true); }
void Popup_PuzzleAllClear::ClosePopup() { Show(gameObject(), false); }

}  // namespace qx
