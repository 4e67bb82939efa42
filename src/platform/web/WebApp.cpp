/*
 * Tells the page first, then runs the loop-ending function if one is set.
 */
#include "platform/web/WebApp.h"

extern "C" {
void qx_web_quit();
}

namespace platform {

void WebApp::Quit() {
    qx_web_quit();
    if (quit_) quit_();
}

}  // namespace platform
