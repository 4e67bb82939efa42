/*
 * Checks how hearts regenerate, are spent and granted, and how a fever starts and ends. Reading
 * the remaining time is what settles the elapsed time: heartTimeRemain and feverTimeRemain can
 * change the user record, save it and announce events. The tests therefore set the fields or move
 * the fake clock, make one read, and then compare the record, the saved copy and the event list.
 */
#include <gtest/gtest.h>

#include <climits>

#include "UserTestFixture.h"

using namespace qx;
using qx::testing::UserTest;

namespace {

class HeartsTest : public UserTest {};

struct RegenerationCase {
    const char* name;
    int hearts;
    int startedSecondsAgo;
    int expectedHearts;
    int expectedRemain;
    int expectedStartSecondsAgo;  // of the heart timer afterwards
};

// A period is 2400 seconds and regeneration stops at five hearts. After 7800 seconds three periods
// are complete and 600 seconds are left over, so two hearts become five and the start moves to 600
// seconds ago. The remaining time returned is the value before crediting: 2400 - 7800 = -5400.
// With full hearts the start time is left alone.
TEST_F(HeartsTest, RegenerationCreditsWholePeriodsAndCarriesThePartialOne) {
    const RegenerationCase cases[] = {
        {"two hearts 2h10m ago fill up", 2, 7800, 5, -5400, 600},
        {"four hearts 10 min ago wait", 4, 600, 4, 1800, 600},
        {"one period just over", 3, 2400, 4, 0, 0},
        {"one period and a bit", 3, 2500, 4, -100, 100},
        {"gains stop at five", 0, 100 * 2400 + 7, 5, -(99 * 2400 + 7), 7},
        {"full hearts never regenerate", 5, 7800, 5, -5400, 7800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user().heartNum = c.hearts;
        user().heartCountStartTime = TimeText(-c.startedSecondsAgo);

        // This read does the crediting, so it has to come before the checks on the record.
        EXPECT_EQ(UserState::heartTimeRemain(), c.expectedRemain);
        EXPECT_EQ(user().heartNum, c.expectedHearts);
        EXPECT_EQ(user().heartCountStartTime, TimeText(-c.expectedStartSecondsAgo));
        if (c.expectedHearts != c.hearts) {
            EXPECT_EQ(SavedRecord()->heartNum, c.expectedHearts);
        }
    }
}

TEST_F(HeartsTest, RegenerationAnnouncesTheNewCount) {
    user().heartNum = 2;
    user().heartCountStartTime = TimeText(-7800);
    UserState::heartTimeRemain();
    // Three hearts gained in one read give a single event with the final count.
    EXPECT_EQ(events, std::vector<std::string>{"hearts:5"});
}

TEST_F(HeartsTest, UnreadableStartTimeFillsTheHeartsWithoutOverflow) {
    for (const char* start : {"", "garbage", "0000-00-00 00:00:00", "0001-01-01T00:00:00"}) {
        SCOPED_TRACE(start);
        user().heartNum = 1;
        user().heartCountStartTime = start;

        EXPECT_LT(UserState::heartTimeRemain(), 0);
        EXPECT_EQ(user().heartNum, 5);
        // The new period started within the last 2400 seconds.
        auto started = DataProcesser::Get_dateTime_fromServerTime(user().heartCountStartTime);
        EXPECT_LE(started, DateTime::Now());
        EXPECT_GT(started, DateTime::Now().AddSeconds(-2400));
        // The first read returned a negative value but moved the start into the current period, so
        // a second read is positive.
        EXPECT_GT(UserState::heartTimeRemain(), 0);
    }
}

TEST_F(HeartsTest, SpendingFromExactlyFullStartsTheTimerButBoughtHeartsDoNot) {
    const std::string earlier = TimeText(-1000);

    // Going from 5 to 4 drops below the cap, so the timer starts now. Going from 7 to 6 stays
    // above it, and the old start time is kept.
    user().heartNum = 5;
    user().heartCountStartTime = earlier;
    UserInfoHandler::ChangeHeartNum(-1, 0, false);
    EXPECT_EQ(user().heartNum, 4);
    EXPECT_EQ(user().heartCountStartTime, TimeText(0));

    user().heartNum = 7;
    user().heartCountStartTime = earlier;
    UserInfoHandler::ChangeHeartNum(-1, 0, false);
    EXPECT_EQ(user().heartNum, 6);
    EXPECT_EQ(user().heartCountStartTime, earlier);

    EXPECT_EQ(events, (std::vector<std::string>{"hearts:4", "hearts:6"}));
    EXPECT_EQ(SavedRecord()->heartNum, 6);
}

TEST_F(HeartsTest, GrantsRaiseAboveTheCapAndSpendingStopsAtZero) {
    user().heartNum = 4;
    const std::string earlier = TimeText(-1000);
    user().heartCountStartTime = earlier;
    // The cap of five limits regeneration only: 4 + 5 gives 9, and the start time does not change.
    UserInfoHandler::ChangeHeartNum(5, 0, false);
    EXPECT_EQ(user().heartNum, 9);
    EXPECT_EQ(user().heartCountStartTime, earlier);

    UserInfoHandler::ChangeHeartNum(-20, 0, false);
    EXPECT_EQ(user().heartNum, 0);
}

class FeverTest : public UserTest {};

TEST_F(FeverTest, FeverRunsForThirtyMinutesThenRefillsTheHearts) {
    user().heartNum = 1;
    UserInfoHandler::StartFever(1);
    EXPECT_TRUE(UserState::IsFeverTime());
    EXPECT_EQ(UserState::feverTimeRemain(), 1800);

    fakes.clock->Advance(1799);
    EXPECT_EQ(UserState::feverTimeRemain(), 1);
    EXPECT_TRUE(UserState::IsFeverTime());

    fakes.clock->Advance(1);
    // The fever ends at exactly 1800 seconds, and this read finishes it: hearts are refilled,
    // their timer restarts, and the hearts event comes before the fever event.
    EXPECT_EQ(UserState::feverTimeRemain(), 0);
    EXPECT_FALSE(UserState::IsFeverTime());
    EXPECT_EQ(user().heartNum, 5);
    EXPECT_EQ(user().heartCountStartTime, TimeText(0));
    EXPECT_EQ(events, (std::vector<std::string>{"fever:1", "hearts:5", "fever:0"}));
    EXPECT_EQ(SavedRecord()->fever, 0);

    // An ended fever is not finished twice.
    fakes.clock->Advance(100);
    UserState::feverTimeRemain();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(FeverTest, FeverWithUnreadableStartEndsAtTheNextRead) {
    user().fever = 1;
    user().feverStartTime = "not a time";
    // An unreadable start counts as the earliest moment, so the remaining time is far below the
    // int range and is clamped. The same read ends the fever and fills the hearts.
    EXPECT_EQ(UserState::feverTimeRemain(), INT_MIN);
    EXPECT_FALSE(UserState::IsFeverTime());
    EXPECT_EQ(user().heartNum, 5);
}

}  // namespace
