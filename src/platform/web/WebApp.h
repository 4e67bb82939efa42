#pragma once

#include "platform/native/NativeApp.h"

namespace platform {

// A page cannot end itself: Quit tells the page (a "qxquit" event on window,
// and the page closes if a script opened it), then runs the entry point's
// loop-ending function if it gave one. The version is the build's.
class WebApp : public NativeApp {
  public:
    using NativeApp::NativeApp;
    void Quit() override;
};

}  // namespace platform
