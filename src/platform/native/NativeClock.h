#pragma once

#include "platform/Clock.h"

namespace platform {

// The system clock and the C library's idea of the local time zone.
class NativeClock : public Clock {
  public:
    std::int64_t NowUnixSeconds() override;
    std::int64_t UtcOffsetSeconds() override;
};

}  // namespace platform
