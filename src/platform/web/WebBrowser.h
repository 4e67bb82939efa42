#pragma once

#include <functional>
#include <string>

namespace platform {

// What the game asks of the browser around it.
class WebBrowser {
  public:
    // The share sheet (navigator.share); `done` learns whether it was shared.
    // Without a share sheet the answer is "not shared", one tick later.
    static void Share(const std::string& title, const std::string& text, const std::string& url,
                      std::function<void(bool shared)> done);
    // Opens the address in a new page, with no handle back to this one.
    static void OpenPage(const std::string& url);
    static void CopyToClipboard(const std::string& text);
};

}  // namespace platform
