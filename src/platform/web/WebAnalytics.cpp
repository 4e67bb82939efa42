/*
 * Packs an event into one JSON object and hands its text to the page's script, with the value
 * keeping the type its variant holds.
 */
#include "platform/web/WebAnalytics.h"

#include <nlohmann/json.hpp>

extern "C" {
void qx_web_analytics(const char* eventJson);
}

namespace platform {

void WebAnalytics::LogEvent(const std::string& name, const std::string& parameter,
                            const Value& value) {
    nlohmann::json event = {{"event", name}, {"parameter", parameter}};
    std::visit([&event](const auto& v) { event["value"] = v; }, value);
    // Invalid UTF-8 is replaced here; the default handler would throw.
    qx_web_analytics(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

}  // namespace platform
