#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    // Absolute ("https://...") or relative to the base address ("v1/qx/current-time").
    std::string url;
    std::string contentType;  // sent as "Content-Type" when not empty
    std::string body;         // raw bytes (UTF-8 text for the game's posts)
    int timeoutMs = 20000;
};

struct HttpResponse {
    int status = 0;     // 0: no answer at all (offline, refused, timed out)
    std::string body;   // raw bytes: text, an image or an archive
    std::string error;  // why no answer came; empty when one did
    bool ok() const { return status >= 200 && status < 300; }
};

// HTTP through the browser's fetch. The base address is the page's origin
// unless one was configured (Module.qxServerBase), so the hosted game talks to
// the server that served it. Answers are collected as they arrive and handed
// to their callbacks on the main loop by DeliverCompleted(), between frames'
// work, never inside another callback.
class FetchClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    static void Send(const HttpRequest& request, Callback done);
    // Runs the callbacks of every answer that has arrived; the main loop calls
    // it once a frame.
    static void DeliverCompleted();
    static int pendingCount();

    // The base address, ending in "/".
    static const std::string& baseAddress();
    // A relative address joined to the base; absolute ones unchanged.
    static std::string Resolve(const std::string& url, const std::string& base);
};

}  // namespace platform
