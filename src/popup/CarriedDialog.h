#pragma once

#include "core/Component.h"
#include "popup/CarriedPopup.h"

namespace qx {

// A dialog of the cross-scene canvas that shows and hides itself and reports
// both to the popup watch; the mission dialogs build on it.
class CarriedDialog : public engine::Component, public CarriedPopup {
  public:
    void OpenPopup() override;
    void ClosePopup() override;
    bool isShown() const;
};

}  // namespace qx
