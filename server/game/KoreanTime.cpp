/*
 * Converts between Unix seconds and Korean dates, days, weeks and time texts by integer
 * arithmetic, without consulting the process's own time zone. Going out, a moment is shifted by
 * nine hours and then treated as if it were UTC; coming in, Parse counts the days of the written
 * date and subtracts the zone's offset at the end. Reading goes by fixed positions, so a text of
 * another shape gives nullopt.
 */
#include "game/KoreanTime.h"

#include <cstdio>
#include <ctime>

namespace qxs::kst {
namespace {

// Rounds down where plain division rounds toward zero, so moments before the epoch land in the
// right day: -1 / 86400 is 0, but FloorDiv(-1, 86400) is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string Format(int64_t unixSeconds, const char* pattern) {
    std::time_t shifted = static_cast<std::time_t>(unixSeconds + kOffsetSeconds);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, pattern, &parts);
    return buffer;
}

bool Digits(std::string_view text, size_t from, size_t count, int& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it from shifting any other month.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Days since 1 March: for 1 April the month term is 1, and (153 * 1 + 2) / 5 gives the 31 days
    // of March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01, so the epoch itself gives 0.
    return era * 146097 + doe - 719468;
}

bool ValidDate(int y, int m, int d) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

int64_t DayIndex(int64_t unixSeconds) {
    return FloorDiv(unixSeconds + kOffsetSeconds, kDaySeconds);
}

int64_t WeekStart(int64_t unixSeconds) {
    // 1970-01-01 was a Thursday, so Monday-based weeks start 3 days before day 0 + 7k.
    const int64_t day = DayIndex(unixSeconds);
    // Day 0 gives -3, the Monday before it; day 4, itself a Monday, gives 7 / 7 * 7 - 3 = 4.
    const int64_t monday = FloorDiv(day + 3, 7) * 7 - 3;
    return monday * kDaySeconds - kOffsetSeconds;
}

std::string FormatClientTime(int64_t unixSeconds) {
    return Format(unixSeconds, "%Y-%m-%dT%H:%M:%S") + kZone;
}

std::string FormatRecordTime(int64_t unixSeconds) {
    return Format(unixSeconds, "%Y-%m-%d %H:%M:%S") + kZone;
}

std::optional<int64_t> Parse(std::string_view text) {
    // A zone after the time says which clock it was read on; without one it is Korean.
    int64_t zoneSeconds = kOffsetSeconds;
    if (text.size() == 20 && text.back() == 'Z') {
        zoneSeconds = 0;
        text.remove_suffix(1);
    } else if (text.size() == 25 && (text[19] == '+' || text[19] == '-') && text[22] == ':') {
        int zh, zm;
        if (!Digits(text, 20, 2, zh) || !Digits(text, 23, 2, zm) || zh > 14 || zm > 59)
            return std::nullopt;
        zoneSeconds = (text[19] == '-' ? -1 : 1) * (zh * 3600 + zm * 60);
        text.remove_suffix(6);
    }
    int y, mo, d, h = 0, mi = 0, s = 0;
    // A zone has been cut off by now and had to follow a full time, so 10 characters can only be a
    // plain date.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (!Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || !ValidDate(y, mo, d)) {
        return std::nullopt;
    }
    if (text.size() == 19) {
        if ((text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, h) || text[13] != ':' ||
            !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s) || h > 23 ||
            mi > 59 || s > 59) {
            return std::nullopt;
        }
    }
    // "1970-01-01T09:00:00" without a zone gives 32400 - 32400 = 0; a "-05:00" zone is negative,
    // so subtracting it adds five hours.
    return DaysFromCivil(y, mo, d) * kDaySeconds + h * 3600 + mi * 60 + s - zoneSeconds;
}

bool IsClientTimeText(std::string_view text) {
    // "0000-00-00 00:00:00" is how the game writes "never"; it is not a date but is accepted.
    return text.empty() || text == "0000-00-00 00:00:00" || Parse(text).has_value();
}

}  // namespace qxs::kst
