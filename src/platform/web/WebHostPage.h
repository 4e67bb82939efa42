#pragma once

#include "platform/HostPage.h"

namespace platform {

// The embedding page through window.parent.postMessage. Messages are taken only
// from the parent window at the allowed origin, and only in the form
// {"qxReceiver": operation, "qxMessage": text}.
class WebHostPage : public HostPage {
  public:
    void Call(const std::string& function, const std::vector<std::string>& arguments) override;
    void SetAllowedOrigin(const std::string& origin) override;
};

}  // namespace platform
