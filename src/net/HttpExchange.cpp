#include "net/HttpExchange.h"

#include <utility>

#include "routine/Waits.h"

namespace qx {

engine::Routine SendAndWait(platform::HttpRequest request, std::shared_ptr<HttpExchange> exchange) {
    platform::Http::client().Send(std::move(request),
                                  [exchange](platform::HttpResponse response) {
                                      exchange->response = std::move(response);
                                      exchange->done = true;
                                  });
    co_await engine::WaitUntil([exchange] {
        if (!exchange->done) platform::Http::client().Poll();
        return exchange->done;
    });
}

}  // namespace qx
