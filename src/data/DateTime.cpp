/*
 * Turns calendar dates into one count of seconds from 0001-01-01 and back. FromParts validates the
 * fields and stores the count; year, month and day work the date out again on each call. Every
 * other result passes through saturating addition, so the count stays from 0 to just below
 * kEndOfRange, and the plain divisions and remainders here rely on it not being negative. Now and
 * UtcNow read the platform clock and differ by its UTC offset, so a span between the two includes
 * that offset.
 */
#include "data/DateTime.h"

#include "platform/Services.h"

namespace qx {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDay = 719162;
// Seconds from 0001-01-01 to 10000-01-01.
constexpr std::int64_t kEndOfRange = 3652059 * kSecondsPerDay;

struct Civil {
    int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula free of leap cases.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year starting on 1 March: 1 March gives 0, 1 April (153 + 2) / 5 = 31, 1 January
    // 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

Civil CivilFromDays(std::int64_t z) {
    // Moves day 0 to 0000-03-01, the start of a 400-year era of 146097 days; the steps below undo
    // DaysFromCivil.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days, so the last day of a leap cycle does not spill into the
    // next year: day 1460 gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Gives January and February back to the calendar year they belong to.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

Civil CivilOf(std::int64_t seconds) {
    return CivilFromDays(seconds / kSecondsPerDay - kUnixEpochDay);
}

}  // namespace

DateTime DateTime::MaxValue() {
    return DateTime(kEndOfRange - 1);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
    // The month must be checked before DaysInMonth, which uses it as an array index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDay;
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Two saturating steps, so an extreme argument cannot overflow when the epoch is added. An
    // argument of -1 gives 1969-12-31 23:59:59.
    return DateTime().AddSeconds(kUnixEpochDay * kSecondsPerDay).AddSeconds(seconds);
}

DateTime DateTime::Now() {
    auto& clock = platform::Services::clock();
    return FromUnixSeconds(clock.NowUnixSeconds() + clock.UtcOffsetSeconds());
}

DateTime DateTime::UtcNow() {
    return FromUnixSeconds(platform::Services::clock().NowUnixSeconds());
}

int DateTime::year() const {
    return CivilOf(seconds_).year;
}
int DateTime::month() const {
    return CivilOf(seconds_).month;
}
int DateTime::day() const {
    return CivilOf(seconds_).day;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((seconds_ / kSecondsPerDay + 1) % 7);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Saturate instead of wrapping: callers add spans read from outside.
    if (seconds > 0 && seconds >= kEndOfRange - seconds_) return MaxValue();
    // Both limits are compared before the sum is formed, so the addition below cannot overflow.
    if (seconds < 0 && seconds <= -seconds_) return MinValue();
    return DateTime(seconds_ + seconds);
}

DateTime DateTime::AddDays(std::int64_t days) const {
    constexpr std::int64_t kMaxDays = kEndOfRange / kSecondsPerDay;
    // Clamped before the multiplication, which a huge day count would overflow; 3652059 days
    // already span the whole range.
    if (days > kMaxDays) return MaxValue();
    if (days < -kMaxDays) return MinValue();
    return AddSeconds(days * kSecondsPerDay);
}

}  // namespace qx
