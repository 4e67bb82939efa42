/*
 * Checks the rules for Korean time and the daily reward run directly, without a server. Times are
 * whole seconds in an int64_t, and the helper KoreanTime builds them from a Korean date and time.
 * The tests cover where days and weeks turn, how times are written and read back, and how the
 * reward day follows from the last claim and the current day index.
 */
#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "game/DailyReward.h"
#include "game/KoreanTime.h"

namespace qxs {
namespace {

using testing::KoreanTime;

TEST(KoreanTime, DayTurnsAtMidnightInKorea) {
    // 14:59:59 UTC is 23:59:59 in Korea: one second later is the next Korean day.
    const int64_t lastSecond = KoreanTime(2024, 3, 5, 23, 59) + 59;
    EXPECT_EQ(kst::DayIndex(lastSecond) + 1, kst::DayIndex(lastSecond + 1));
    EXPECT_EQ(kst::FormatClientTime(lastSecond + 1), "2024-03-06T00:00:00+09:00");
}

TEST(KoreanTime, WrittenTimesCarryTheirZoneAndReadBackInAnyZone) {
    const int64_t at = KoreanTime(2024, 3, 6, 10, 30);
    // The record form has a space between date and time where the client form has a T; Parse has
    // to read both.
    EXPECT_EQ(kst::FormatRecordTime(at), "2024-03-06 10:30:00+09:00");
    EXPECT_EQ(kst::Parse(kst::FormatClientTime(at)), at);
    EXPECT_EQ(kst::Parse(kst::FormatRecordTime(at)), at);
    EXPECT_EQ(kst::Parse("2024-03-06T10:30:00"), at);  // no zone: Korean time
    EXPECT_EQ(kst::Parse("2024-03-06T01:30:00Z"), at);
    // 20:30 at five hours behind UTC is 01:30 UTC on the next day, which is 10:30 in Korea.
    EXPECT_EQ(kst::Parse("2024-03-05T20:30:00-05:00"), at);
    // An offset needs two digits for the hour, and one that is too large is refused as well.
    EXPECT_FALSE(kst::Parse("2024-03-06T10:30:00+9:00"));
    EXPECT_FALSE(kst::Parse("2024-03-06T10:30:00+15:00"));
}

TEST(KoreanTime, WeekStartsOnMondayMidnight) {
    struct Case {
        int64_t at;
        int64_t weekStart;
    };
    const int64_t monday = KoreanTime(2024, 1, 29);
    const Case cases[] = {
        {monday, monday},
        {monday - 1, KoreanTime(2024, 1, 22)},                  // Sunday 23:59:59
        {KoreanTime(2024, 1, 30, 9), monday},                   // Tuesday
        {KoreanTime(2024, 2, 4, 23, 59), monday},               // Sunday night
        {KoreanTime(2024, 3, 2, 12), KoreanTime(2024, 2, 26)},  // across a leap day
    };
    for (const auto& c : cases)
        EXPECT_EQ(kst::WeekStart(c.at), c.weekStart) << kst::FormatClientTime(c.at);
}

TEST(KoreanTime, ReadsTheClientForms) {
    EXPECT_EQ(kst::Parse("2024-03-05T14:07:09"), kst::Parse("2024-03-05 14:07:09"));
    EXPECT_EQ(kst::Parse("2024-03-05"), KoreanTime(2024, 3, 5));
    for (const char* bad : {"", "2024-02-30", "2024-03-05T24:00:00", "2024/03/05", "x"})
        EXPECT_FALSE(kst::Parse(bad).has_value()) << bad;
    // The all-zero time names no real date but still counts as client time text.
    EXPECT_TRUE(kst::IsClientTimeText("0000-00-00 00:00:00"));
    EXPECT_FALSE(kst::IsClientTimeText("soon"));
}

TEST(DailyRewardRule, RunsSevenDaysThenStartsAgain) {
    daily::State state;
    int64_t day = 100;
    for (int expected = 1; expected <= 7; ++expected, ++day) {
        ASSERT_EQ(daily::DueDay(state, day), expected);
        // Stores the claim as the server would: the day of the run and the day index it was made
        // on.
        state = {expected, day};
        EXPECT_FALSE(daily::DueDay(state, day).has_value()) << "claimed twice on day " << expected;
    }
    // The loop leaves day at 107 and the last claim on 106. On 106 the count still shows 7; on 107
    // it shows 0 and day 1 is due.
    EXPECT_EQ(daily::ShownAccumDate(state, day - 1), 7);
    EXPECT_EQ(daily::ShownAccumDate(state, day), 0);
    EXPECT_EQ(daily::DueDay(state, day), 1);
}

}  // namespace
}  // namespace qxs
