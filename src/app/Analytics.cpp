/*
 * Passes both overloads of LogAnalyticsEvent on to the platform's analytics service, which is
 * looked up at each call; the int overload widens its value to long long.
 */
#include "app/Analytics.h"

#include "platform/Analytics.h"
#include "platform/Services.h"

namespace qx {

void LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                       const std::string& value) {
    platform::Services::analytics().LogEvent(name, parameter, value);
}

void LogAnalyticsEvent(const std::string& name, const std::string& parameter, int value) {
    platform::Services::analytics().LogEvent(name, parameter, static_cast<long long>(value));
}

}  // namespace qx
