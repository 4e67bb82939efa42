#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Korean Standard Time is UTC+9 all year (no daylight saving), so days and weeks are
// plain arithmetic on Unix seconds.
namespace qxs::kst {

constexpr int64_t kOffsetSeconds = 9 * 3600;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kWeekSeconds = 7 * kDaySeconds;

// Days since 1970-01-01 in Korea; the day turns at 00:00 KST.
int64_t DayIndex(int64_t unixSeconds);
// The Monday 00:00 KST at or before the moment, as Unix seconds.
int64_t WeekStart(int64_t unixSeconds);
// Every time the server writes carries its zone, so a client elsewhere reads it right.
inline constexpr const char* kZone = "+09:00";
// "yyyy-MM-ddTHH:mm:ss+09:00": the client's own time text form, in Korean time.
std::string FormatClientTime(int64_t unixSeconds);
// "yyyy-MM-dd HH:mm:ss+09:00": the server's date form in records.
std::string FormatRecordTime(int64_t unixSeconds);
// Reads "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss" or the same with a blank, as Korean time,
// or with a zone after the seconds ("Z", "+09:00", "-05:00") in that zone.
std::optional<int64_t> Parse(std::string_view text);
// True for the time texts the client writes (and the empty text).
bool IsClientTimeText(std::string_view text);

}  // namespace qxs::kst
