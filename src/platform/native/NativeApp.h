#pragma once

#include <functional>

#include "platform/App.h"

namespace platform {

// The build's version; Quit runs the entry point's way of ending its frame
// loop, so saves and shutdown run as on a closed window. Without one it ends
// the process with success.
class NativeApp : public App {
  public:
    explicit NativeApp(std::function<void()> quit = {}) : quit_(std::move(quit)) {}

    std::string Version() override { return BuildVersion(); }
    void Quit() override;

  protected:
    std::function<void()> quit_;
};

}  // namespace platform
