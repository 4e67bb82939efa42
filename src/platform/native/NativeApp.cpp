/*
 * Returns the compiled-in version and ends the program by callback or std::exit.
 */
#include "platform/native/NativeApp.h"

#include <cstdlib>

namespace platform {

std::string BuildVersion() {
    return QX_APP_VERSION;
}

void NativeApp::Quit() {
    if (quit_)
        quit_();
    else
        std::exit(EXIT_SUCCESS);
}

}  // namespace platform
