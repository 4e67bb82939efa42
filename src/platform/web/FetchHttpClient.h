#pragma once

#include <string>

#include "platform/http/HttpClient.h"

namespace platform {

// The web request service on the browser's fetch. Answers are collected as
// they arrive and their completions run from Poll, on the main thread, never
// inside Send. A relative address is taken against the page's origin (or the
// server an embedding page configured), so the hosted game talks to the server
// that served it. Requests that get no answer within 20 s fail as connection
// errors.
class FetchHttpClient : public HttpClient {
  public:
    void Send(HttpRequest request, Completion done) override;
    void Poll() override;

    // Requests sent whose completion has not run yet.
    static int pendingCount();
    // The page's origin or the configured server, ending in "/".
    static const std::string& baseAddress();
    // A relative address joined to `base`; absolute ones unchanged.
    static std::string Resolve(const std::string& url, const std::string& base);
};

}  // namespace platform
