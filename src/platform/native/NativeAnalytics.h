#pragma once

#include <string>

#include "platform/Analytics.h"

namespace platform {

// Analytics on the desktop: one JSON line per event appended to a log file
// ({"at": unix seconds, "event": …, "parameter": …, "value": …}).
class NativeAnalytics : public Analytics {
  public:
    explicit NativeAnalytics(std::string logFile) : logFile_(std::move(logFile)) {}

    void LogEvent(const std::string& name, const std::string& parameter, const Value& value) override;

  private:
    std::string logFile_;
};

}  // namespace platform
