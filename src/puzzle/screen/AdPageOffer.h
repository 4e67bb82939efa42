#pragma once

#include <string>

#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class Button;
}

namespace qx {

// The part the two partner-page popups share: a random page is made the
// current offer while the open button waits, and the time still to spend on
// the page is told in whole seconds (hundredths below one second).
class AdPageOffer {
  public:
    // Leaves `openPage` interactable exactly when a page is current.
    static engine::Routine ChoosePage(engine::Ref<engine::Button> openPage);
    static std::string RemainingSeconds(float seconds);
    // `format` with its first "{0}" replaced by `value`.
    static std::string FillIn(std::string format, const std::string& value);
};

}  // namespace qx
