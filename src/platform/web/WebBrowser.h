#pragma once

#include "platform/Browser.h"

namespace platform {

// The page's share sheet (navigator.share; without one the text and address
// go to the clipboard, which counts as shared when the copy succeeds), new
// pages (window.open, web addresses only, with no handle back to this page)
// and the clipboard (navigator.clipboard). Answers arrive from the browser's
// event loop, between frames.
class WebBrowser : public Browser {
  public:
    void Share(const std::string& title, const std::string& text, const std::string& url,
               ShareCallback done) override;
    bool OpenPage(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;
};

}  // namespace platform
