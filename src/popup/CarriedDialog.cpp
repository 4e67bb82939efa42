/*
 * Switches the dialog's object on or off and then reports the new state under the object's name;
 * repeated calls report again.
 */
#include "popup/CarriedDialog.h"

#include "core/GameObject.h"
#include "popup/PopupWatch.h"

namespace qx {

void CarriedDialog::OpenPopup() {
    gameObject().SetActive(true);
    PopupWatch::Report(gameObject().name(), true);
}

void CarriedDialog::ClosePopup() {
    gameObject().SetActive(false);
    PopupWatch::Report(gameObject().name(), false);
}

bool CarriedDialog::isShown() const {
    return gameObject().activeSelf();
}

}  // namespace qx
