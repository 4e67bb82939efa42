#pragma once

#include "platform/Analytics.h"

namespace platform {

// Analytics in the browser: each event is a console line, and a
// "qxanalytics" event on window (detail {event, parameter, value}) for a page
// that forwards events elsewhere.
class WebAnalytics : public Analytics {
  public:
    void LogEvent(const std::string& name, const std::string& parameter, const Value& value) override;
};

}  // namespace platform
