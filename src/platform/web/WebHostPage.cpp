/*
 * Sends calls out to the embedding page as JSON text and passes its messages in to the host page
 * service.
 */
#include "platform/web/WebHostPage.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/Services.h"

extern "C" {
void qx_web_host_call(const char* callJson);
void qx_web_host_origin(const char* origin);
}

namespace platform {

void WebHostPage::Call(const std::string& function, const std::vector<std::string>& arguments) {
    // Call("f", {"a"}) sends {"qxArguments":["a"],"qxCall":"f"}; the texts must be valid UTF-8, or
    // dump throws.
    const std::string call =
        nlohmann::json{{"qxCall", function}, {"qxArguments", arguments}}.dump();
    qx_web_host_call(call.c_str());
}

void WebHostPage::SetAllowedOrigin(const std::string& origin) {
    qx_web_host_origin(origin.c_str());
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_host_message(const char* operation,
                                                        const char* message) {
    // This exported function has no object of its own, so it reaches the host page through
    // Services.
    platform::Services::hostPage().Deliver(operation, message);
}
