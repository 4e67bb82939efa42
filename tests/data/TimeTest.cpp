/*
 * Checks how server time texts become DateTime values and back, how arithmetic behaves at both
 * ends of the DateTime range, how durations are worded, and when the ranking resets. Many cases
 * work text to text: a string is parsed, the result is written out again, and the two strings are
 * compared. Tests that depend on the current moment call SetLocalNow first, because the fixture
 * replaces the device clock with a fake one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "DataTestFixture.h"
#include "data/DataProcesser.h"
#include "data/Localization.h"

using namespace qx;
using qx::testing::DataTest;

namespace {

class TimeTest : public DataTest {};

TEST_F(TimeTest, ReaderTakesTheListedFormsAndWritesTheGameForm) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"2024-03-05T14:07:09", "2024-03-05T14:07:09"},
        {"2024-01-13 17:15:10", "2024-01-13T17:15:10"},
        {"2024-01-13", "2024-01-13T00:00:00"},
        {" 2024/1/5 7:05 ", "2024-01-05T07:05:00"},
        {"2024-02-29T23:59:59.123", "2024-02-29T23:59:59"},
        // A universal time shows on the (Korean) device clock.
        {"2024-01-13T15:00:00Z", "2024-01-14T00:00:00"},
        {"2024-01-13T10:00:00+08:00", "2024-01-13T11:00:00"},
    };
    for (const auto& c : cases) {
        // The fraction of a second is dropped, and a text with an offset is moved to the device
        // zone: 10:00 at +08:00 is 02:00 UTC, so 11:00 at +09:00. SetLocalNow is not called here,
        // so those rows rely on the fake clock starting at nine hours.
        EXPECT_EQ(DataProcesser::Get_serverTime_fromDateTime(
                      DataProcesser::Get_dateTime_fromServerTime(c.text)),
                  c.written)
            << c.text;
    }
}

TEST_F(TimeTest, UnreadableTextIsTheEarliestMoment) {
    // Fields out of range are rejected, not rolled over: 2023-02-29 does not become 1 March, and
    // hour 24 does not become the next day. An hour without minutes and a trailing character fail
    // too.
    for (const char* text : {"", "0000-00-00 00:00:00", "2023-02-29", "2024-01-01T24:00:00",
                             "yesterday", "2024-01-01T10", "2024-13-01", "2024-01-01T10:00:00x"}) {
        EXPECT_EQ(DataProcesser::Get_dateTime_fromServerTime(text), DateTime::MinValue()) << text;
    }
    EXPECT_EQ(DataProcesser::Get_serverTime_fromDateTime(DateTime::MinValue()),
              "0001-01-01T00:00:00");
}

TEST_F(TimeTest, SpanFromTheEarliestMomentNeitherWrapsNorOverflows) {
    SetLocalNow("2024-06-01T12:00:00");
    // The empty text gives MinValue, so this span is about 63.8 billion seconds, roughly thirty
    // times INT_MAX.
    TimeSpan sinceLongAgo = DateTime::Now() - DataProcesser::Get_dateTime_fromServerTime("");
    EXPECT_GT(sinceLongAgo.count(), INT_MAX);  // would wrap in a 32-bit int
    EXPECT_EQ(DataProcesser::ClampToIntSeconds(sinceLongAgo), INT_MAX);
    EXPECT_EQ(DataProcesser::ClampToIntSeconds(-sinceLongAgo), INT_MIN);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // AddSeconds has to stop at the limits without first forming the sum, since adding LLONG_MAX
    // to a positive count would overflow 64 bits.
    EXPECT_EQ(DateTime::Now().AddSeconds(LLONG_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Now().AddSeconds(LLONG_MIN), DateTime::MinValue());
}

TEST_F(TimeTest, TimeStringByMode) {
    Localization::SelectLocale(Localization::KOREAN_LOCALE_INDEX);
    const TimeSpan span{1 * 86400 + 2 * 3600 + 3 * 60 + 4};
    // The mode sets the smallest unit shown, and what lies below it is cut off, not rounded.
    EXPECT_EQ(DataProcesser::Get_TimeString(span, 0), "1일");
    EXPECT_EQ(DataProcesser::Get_TimeString(span, 1), "1일 2시간");
    EXPECT_EQ(DataProcesser::Get_TimeString(span, 2), "1일 2시간 3분");
    EXPECT_EQ(DataProcesser::Get_TimeString(span, 3), "1일 2시간 3분 4초");
    EXPECT_EQ(DataProcesser::Get_TimeString(TimeSpan{59}, 3), "0일 0시간 0분 59초");
    EXPECT_EQ(DataProcesser::Get_TimeString(TimeSpan{0}, 3), "Now!");
    EXPECT_EQ(DataProcesser::Get_TimeString(TimeSpan{-5}, 3), "Now!");
}

TEST_F(TimeTest, RankInitTimeIsNextMondayMidnightKoreanTime) {
    struct Case {
        const char* now;
        std::int64_t utcOffset;
        const char* expected;
    };
    // On a Monday the result is that same day's midnight, so it can lie before now.
    const Case cases[] = {
        {"2024-01-30T10:00:00", 9 * 3600, "2024-02-05T00:00:00"},  // Tuesday
        {"2024-02-04T23:59:59", 9 * 3600, "2024-02-05T00:00:00"},  // Sunday
        {"2024-02-05T08:00:00", 9 * 3600, "2024-02-05T00:00:00"},  // Monday: already past
        {"2023-12-30T12:00:00", 9 * 3600, "2024-01-01T00:00:00"},  // across the year
        // A phone on UTC sees Korean Monday 00:00 as Sunday 15:00.
        {"2024-01-30T10:00:00", 0, "2024-02-04T15:00:00"},
    };
    for (const auto& c : cases) {
        SetLocalNow(c.now, c.utcOffset);
        EXPECT_EQ(DataProcesser::Get_serverTime_fromDateTime(DataProcesser::GetRankInitTime()),
                  c.expected)
            << c.now << " offset " << c.utcOffset;
    }
}

}  // namespace
