#pragma once

#include <functional>
#include <string>

namespace platform {

// What the game asks of the system around it: the share sheet, the system
// browser and the clipboard. None of them waits for the user.
class Browser {
  public:
    using ShareCallback = std::function<void(bool shared)>;

    virtual ~Browser() = default;
    // The share sheet; `done` learns whether the text was shared (or handed on
    // another way, such as the clipboard). It may run before Share returns.
    virtual void Share(const std::string& title, const std::string& text, const std::string& url,
                       ShareCallback done) = 0;
    // Opens a web address in the system browser. Anything but an http or
    // https address is refused (false), as is an address nothing could open.
    virtual bool OpenPage(const std::string& url) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
};

// An http:// or https:// address with a host and no spaces or control
// characters: the only kind the game hands to a browser.
bool IsWebAddress(const std::string& url);

}  // namespace platform
