#include "app/Analytics.h"

#include "core/Log.h"

namespace qx {

void LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                       const std::string& value) {
    engine::Log::Info("analytics " + name + " " + parameter + "=" + value);
}

void LogAnalyticsEvent(const std::string& name, const std::string& parameter, int value) {
    LogAnalyticsEvent(name, parameter, std::to_string(value));
}

}  // namespace qx
