// Time texts, spans and the weekly reset.
#include <cctype>
#include <climits>
#include <cstdio>
#include <string_view>

#include "data/DataProcesser.h"
#include "data/Scramble.h"
#include "platform/Services.h"

namespace qx {

namespace {

// A small cursor over the text being read.
struct Reader {
    // A view, not a copy: the characters must outlive the reader.
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // The '\0' returned at the end matches no digit or expected character, so Take and Number stop
    // there without a bounds check of their own.
    char Peek() const { return Done() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    std::optional<int> Number(int minDigits, int maxDigits) {
        // Takes as many digits as maxDigits allows. On too few it returns nothing but does not
        // step back, so a caller has to give up on the text. Callers ask for at most 9 digits,
        // which an int can hold.
        int value = 0, digits = 0;
        // The cast matters because isdigit is undefined for negative char values, which UTF-8
        // bytes can be.
        while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    }
};

// Narrows the view from both ends without copying; a text of blanks only becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The zone suffix as seconds east of UTC; nothing when there is none.
std::optional<std::optional<int>> ReadZone(Reader& in) {
    // Two levels of optional: an empty outer one means a malformed suffix, while a filled outer
    // one with an empty inner one means the text ended without a zone.
    if (in.Done()) return std::optional<int>{};
    if (in.Take('Z') || in.Take('z')) return std::optional<int>{0};
    char sign = in.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    ++in.at;
    auto hours = in.Number(2, 2);
    // The colon is optional, so "+09:00" and "+0900" both give 9 * 3600 = 32400.
    in.Take(':');
    auto minutes = in.Number(2, 2);
    if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
    int offset = *hours * 3600 + *minutes * 60;
    return std::optional<int>{sign == '-' ? -offset : offset};
}

}  // namespace

std::optional<DateTime> DataProcesser::TryParseTime(const std::string& text) {
    Reader in{Trim(text)};
    auto year = in.Number(4, 4);
    // The separator found after the year must also follow the month, so "2024-01/05" is rejected.
    char separator = in.Peek();
    if (!year || (separator != '-' && separator != '/' && separator != '.')) return std::nullopt;
    ++in.at;
    auto month = in.Number(1, 2);
    if (!month || !in.Take(separator)) return std::nullopt;
    auto day = in.Number(1, 2);
    if (!day) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::optional<int> zone;
    // A date alone skips this block and keeps midnight with no zone.
    if (!in.Done()) {
        if (!in.Take('T') && !in.Take(' ')) return std::nullopt;
        auto h = in.Number(1, 2);
        if (!h || !in.Take(':')) return std::nullopt;
        auto m = in.Number(2, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (in.Take(':')) {
            auto s = in.Number(2, 2);
            if (!s) return std::nullopt;
            second = *s;
            // The fraction is checked for digits and then discarded, so 59.9 seconds reads as 59.
            if (in.Take('.') && !in.Number(1, 9)) return std::nullopt;
        }
        auto readZone = ReadZone(in);
        // Anything left after the zone rejects the whole text.
        if (!readZone || !in.Done()) return std::nullopt;
        zone = *readZone;
    }

    // Number limits only the digit count; FromParts rejects values such as month 13 or hour 24.
    auto time = DateTime::FromParts(*year, *month, *day, hour, minute, second);
    if (!time || !zone) return time;
    // A time given in another zone is shown on the device's own clock.
    auto localOffset = platform::Services::clock().UtcOffsetSeconds();
    // Subtracting the zone gives UTC, adding the local offset gives device time. On a device at +9
    // hours, "2024-01-01T00:00:00Z" becomes 09:00, and the same text with "+09:00" stays at 00:00.
    return time->AddSeconds(localOffset - *zone);
}

DateTime DataProcesser::Get_dateTime_fromServerTime(const std::string& text) {
    // A text naming 0001-01-01 itself gives the same result as a bad one; TryParseTime tells them
    // apart.
    return TryParseTime(text).value_or(DateTime::MinValue());
}

std::string DataProcesser::Get_serverTime_fromDateTime(DateTime time) {
    char buffer[32];
    // DateTime keeps the year within 1 to 9999, so the text is 19 characters and fits the buffer.
    // It carries no zone, so TryParseTime reads it back unshifted.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", time.year(), time.month(),
                  time.day(), time.hour(), time.minute(), time.second());
    return buffer;
}

int DataProcesser::ClampToIntSeconds(TimeSpan span) {
    auto seconds = span.count();
    // The comparison is made on the wide count, before the cast that would lose its upper bits.
    if (seconds > INT_MAX) return INT_MAX;
    if (seconds < INT_MIN) return INT_MIN;
    return static_cast<int>(seconds);
}

std::string DataProcesser::Get_TimeString(TimeSpan span, int mode) {
    auto total = span.count();
    if (total <= 0) return "Now!";
    // For 93784 seconds, mode 3 shows 1, 2, 3 and 4 with their units, since 93784 = 86400 + 2 *
    // 3600 + 3 * 60 + 4. Mode 0 shows the days alone, so a span under a day reads as 0 days.
    std::string text = std::to_string(total / 86400) + GetLocalizedString("일");
    if (mode >= 1) text += " " + std::to_string(total / 3600 % 24) + GetLocalizedString("시간");
    if (mode >= 2) text += " " + std::to_string(total / 60 % 60) + GetLocalizedString("분");
    if (mode >= 3) text += " " + std::to_string(total % 60) + GetLocalizedString("초");
    return text;
}

DateTime DataProcesser::GetRankInitTime() {
    constexpr std::int64_t kKoreaOffset = 9 * 3600;
    auto& clock = platform::Services::clock();
    // Shift from a Korean clock time to the device's: at UTC+0 it is -32400, so Monday 00:00 in
    // Korea is Sunday 15:00 locally; at +9 hours it is 0.
    std::int64_t offset = clock.UtcOffsetSeconds() - kKoreaOffset;
    DateTime today = DateTime::Now().Date();
    int daysToMonday = (8 - today.DayOfWeek()) % 7;
    return today.AddDays(daysToMonday).AddSeconds(offset);
}

std::string DataProcesser::StartSomething(const std::string& text) {
    // The exclusive-or is its own inverse.
    return Scramble(text);
}

}  // namespace qx
