#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace qx {

// A span of time in whole seconds. 64 bits: the span from the earliest moment
// to now (about 6.4e10 s) fits many times over.
using TimeSpan = std::chrono::seconds;

// A moment of the device's local wall clock, to the second, from 0001-01-01
// 00:00:00 (the earliest moment, also what an unreadable time text means) to
// 9999-12-31 23:59:59. Arithmetic stays inside that range.
class DateTime {
  public:
    constexpr DateTime() = default;

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // Nothing for a date or time that does not exist (2023-02-29, 24:00:00).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);
    // Seconds since 1970-01-01 00:00:00 of the same wall clock.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    // The device's local time and the universal time, from the platform clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(secondOfDay() / 3600); }
    int minute() const { return static_cast<int>(secondOfDay() / 60 % 60); }
    int second() const { return static_cast<int>(secondOfDay() % 60); }
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const;
    // The same day at 00:00:00.
    DateTime Date() const { return DateTime(seconds_ - secondOfDay()); }

    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;
    DateTime operator+(TimeSpan span) const { return AddSeconds(span.count()); }
    DateTime operator-(TimeSpan span) const { return AddSeconds(-span.count()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(seconds_ - other.seconds_); }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr bool operator==(DateTime, DateTime) = default;

    // Seconds since the earliest moment.
    std::int64_t ticks() const { return seconds_; }

  private:
    explicit constexpr DateTime(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t secondOfDay() const { return seconds_ % 86400; }

    std::int64_t seconds_ = 0;
};

}  // namespace qx
