/*
 * Reads the system clock in whole seconds and derives the local offset from it.
 */
#include "platform/native/NativeClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t NativeClock::NowUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t NativeClock::UtcOffsetSeconds() {
    std::time_t now = static_cast<std::time_t>(NowUnixSeconds());
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    // Seconds east of UTC at this moment, daylight saving included: 7200 for UTC+2.
    return local.tm_gmtoff;
}

}  // namespace platform
