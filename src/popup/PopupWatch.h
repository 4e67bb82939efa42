#pragma once

#include <string>
#include <vector>

#include "core/Event.h"

namespace qx {

// Every popup and overlay dialog reports here when it is shown or hidden, by
// its object's name: what a test driver or the page's test state reads.
class PopupWatch {
  public:
    static engine::Event<const std::string&, bool>& changed();
    static void Report(const std::string& name, bool open);
    // Names of the dialogs shown now, in the order they opened.
    static const std::vector<std::string>& open();
    static void ResetForTest();
};

}  // namespace qx
