/*
 * Gives the current Unix time from the system or from a file, which is tried as a plain number,
 * then as Korean time text.
 */
#include "game/Clock.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "game/KoreanTime.h"

namespace qxs {

int64_t SystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t FileClock::Now() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    std::string value = text.str();
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ' || value.back() == '\r'))
        value.pop_back();
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The number must use up the whole text; otherwise a date starting with "2024-" would pass as
    // 2024 seconds.
    if (ec == std::errc() && end == value.data() + value.size() && !value.empty()) return seconds;
    if (auto parsed = kst::Parse(value)) return *parsed;
    return SystemClock().Now();
}

}  // namespace qxs
