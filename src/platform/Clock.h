#pragma once

#include <cstdint>

namespace platform {

// The device's wall clock. The game works in local time, so the clock reports
// both the universal time and how far the device's time zone is from it.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t NowUnixSeconds() = 0;
    // Local time minus UTC, in seconds, at the current moment.
    virtual std::int64_t UtcOffsetSeconds() = 0;
};

}  // namespace platform
