#include "net/HttpExchange.h"

#include <utility>

#include "net/DeviceSecret.h"
#include "routine/Waits.h"

namespace qx {

engine::Routine SendAndWait(platform::HttpRequest request, std::shared_ptr<HttpExchange> exchange) {
    DeviceSecret::AddTo(request);
    platform::Http::client().Send(std::move(request), [exchange](platform::HttpResponse response) {
        DeviceSecret::TakeFrom(response);
        exchange->response = std::move(response);
        exchange->done = true;
    });
    // A named awaiter: GCC 12 destroys temporaries of a co_await operand twice,
    // which would release the captured exchange one time too many.
    engine::WaitUntil completed([exchange] {
        if (!exchange->done) platform::Http::client().Poll();
        return exchange->done;
    });
    co_await completed;
}

}  // namespace qx
