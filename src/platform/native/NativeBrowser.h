#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Browser.h"

namespace platform {

// The desktop's browser services: pages open with `xdg-open` (started without
// a shell, never waited for), the clipboard goes to `xclip` when a display
// and xclip are there, and the share sheet, which a desktop lacks, is a log
// line (not shared). Both programs and the log can be replaced for tests.
class NativeBrowser : public Browser {
  public:
    using Launcher = std::function<bool(const std::vector<std::string>& arguments, const std::string* input)>;
    using LogLine = std::function<void(const std::string& line)>;

    NativeBrowser();
    NativeBrowser(Launcher launcher, LogLine log, bool clipboardProgram);

    void Share(const std::string& title, const std::string& text, const std::string& url,
               ShareCallback done) override;
    bool OpenPage(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;

  private:
    Launcher launch_;
    LogLine log_;
    bool clipboardProgram_;
};

}  // namespace platform
