#pragma once

#include <string>

namespace qx {

// Logs an analytics event with one named parameter.
void LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                       const std::string& value);
void LogAnalyticsEvent(const std::string& name, const std::string& parameter, int value);

}  // namespace qx
