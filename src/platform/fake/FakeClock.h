#pragma once

#include "platform/Clock.h"

namespace platform {

// A clock that only moves when a test moves it. Starts at 2024-01-01 00:00 UTC
// on Korean time (UTC+9).
class FakeClock : public Clock {
  public:
    static constexpr std::int64_t kKoreaOffset = 9 * 3600;

    std::int64_t NowUnixSeconds() override { return now_; }
    std::int64_t UtcOffsetSeconds() override { return offset_; }

    void SetUnixSeconds(std::int64_t now) { now_ = now; }
    void SetUtcOffsetSeconds(std::int64_t offset) { offset_ = offset; }
    void Advance(std::int64_t seconds) { now_ += seconds; }

  private:
    std::int64_t now_ = 1704067200;
    std::int64_t offset_ = kKoreaOffset;
};

}  // namespace platform
