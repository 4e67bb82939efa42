/*
 * Carries out browser requests by handing argument lists to a launcher and falling back to a log
 * line when a program cannot be used or started. The default constructor wires in StartProgram and
 * std::clog.
 */
#include "platform/native/NativeBrowser.h"

#include <cstdlib>
#include <iostream>

#include "platform/native/ChildProcess.h"

namespace platform {

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

}  // namespace

// The clipboard test runs once here; later changes to PATH or the display go unnoticed.
NativeBrowser::NativeBrowser()
    : NativeBrowser(StartProgram, [](const std::string& line) { std::clog << line << '\n'; },
                    HasDisplay() && ProgramOnPath("xclip")) {}

NativeBrowser::NativeBrowser(Launcher launcher, LogLine log, bool clipboardProgram)
    : launch_(std::move(launcher)), log_(std::move(log)), clipboardProgram_(clipboardProgram) {}

void NativeBrowser::Share(const std::string& title, const std::string& text, const std::string& url,
                          ShareCallback done) {
    log_("Share (no share sheet on this desktop): " + title + " | " + text + " | " + url);
    // The callback runs before Share returns.
    if (done) done(false);
}

bool NativeBrowser::OpenPage(const std::string& url) {
    if (!IsWebAddress(url)) {
        log_("Not opening a page that is not an http or https address");
        return false;
    }
    // True means only that xdg-open started, not that a page appeared.
    if (launch_({"xdg-open", url}, nullptr)) return true;
    log_("Could not start xdg-open for " + url);
    return false;
}

void NativeBrowser::CopyToClipboard(const std::string& text) {
    if (clipboardProgram_ && launch_({"xclip", "-selection", "clipboard"}, &text)) return;
    log_("Clipboard: " + text);
}

}  // namespace platform
