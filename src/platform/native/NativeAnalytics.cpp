/*
 * Turns each event into a JSON object stamped with the clock service's time and appends it to the
 * log, opening and closing the file per event.
 */
#include "platform/native/NativeAnalytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Services.h"

namespace platform {

void NativeAnalytics::LogEvent(const std::string& name, const std::string& parameter,
                               const Value& value) {
    nlohmann::json line = {{"at", Services::clock().NowUnixSeconds()},
                           {"event", name},
                           {"parameter", parameter}};
    std::visit([&line](const auto& v) { line["value"] = v; }, value);
    std::ofstream out(logFile_, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced rather than throwing, and line breaks inside strings are escaped.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace platform
