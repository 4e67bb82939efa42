#pragma once

#include <memory>

#include "platform/http/HttpClient.h"
#include "routine/Routine.h"

namespace qx {

// One request in flight, shared by the routine that waits for it and the
// completion that the HTTP service runs on the main thread.
struct HttpExchange {
    bool done = false;
    platform::HttpResponse response;
};

// Sends `request` through the platform's HTTP service, with the device's secret,
// and waits, frame by frame, until it has completed; a secret the answer issues is kept. The waiting routine polls the service, so
// completions are handed over on the main thread between frames.
engine::Routine SendAndWait(platform::HttpRequest request, std::shared_ptr<HttpExchange> exchange);

}  // namespace qx
