#pragma once

#include <string>
#include <variant>

namespace platform {

// The analytics service: named events with one named parameter, a text or a
// whole number ("puzzle_fail" with "level" 12, "screen_view" with
// "screen_name" "01_LobbyScene"). Sending never waits for anything.
class Analytics {
  public:
    using Value = std::variant<std::string, long long>;

    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const Value& value) = 0;
};

}  // namespace platform
