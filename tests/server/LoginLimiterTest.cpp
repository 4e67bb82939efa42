/*
 * Checks the rule that slows down repeated login attempts, with plain numbers for time so that no
 * clock is needed.
 */
#include <gtest/gtest.h>

#include "game/LoginLimiter.h"

namespace qxs {
namespace {

// Three attempts are free, a count lasts 600 seconds, and the delay starts at 30 seconds and stops
// at 240.
constexpr AttemptRule kRule{3, 600, 30, 240};

TEST(AttemptRule, FreeUpToTheLimitThenADoublingDelayUpToItsCap) {
    struct Case {
        AttemptCount count;
        int64_t now;
        int64_t wait;
    };
    // The wait is what remains of the delay: 30 at three attempts, 60 at four, 240 at six. Nine
    // attempts checked 100 seconds later leave 240 - 100 = 140.
    const Case cases[] = {
        {{0, 0}, 1000, 0},      {{2, 1000}, 1000, 0},  // under the limit
        {{3, 1000}, 1000, 30},  {{3, 1000}, 1029, 1},  {{3, 1000}, 1030, 0},
        {{4, 1000}, 1000, 60},  {{6, 1000}, 1000, 240},
        {{9, 1000}, 1100, 140},                       // the delay stops growing at its cap
        {{9, 1000}, 1600, 0},                         // a quiet window forgives
    };
    for (const auto& c : cases)
        EXPECT_EQ(kRule.WaitFor(c.count, c.now), c.wait)
            << c.count.attempts << " attempts, last at " << c.count.lastAt << ", now " << c.now;
}

TEST(AttemptRule, ClaimingCountsOnWithinTheWindowAndStartsOverAfterIt) {
    const AttemptCount within = kRule.After({3, 1000}, 1100);
    EXPECT_EQ(within.attempts, 4);
    EXPECT_EQ(within.lastAt, 1100);
    // Exactly 600 seconds have passed, which already counts as outside the window.
    const AttemptCount after = kRule.After({5, 1000}, 1600);
    EXPECT_EQ(after.attempts, 1);
    EXPECT_EQ(after.lastAt, 1600);
}

TEST(AttemptRule, CloudIdKeysIgnoreCase) {
    EXPECT_EQ(attempts::CloudIdKey("VICTIM01"), attempts::CloudIdKey("victim01"));
    EXPECT_NE(attempts::CloudIdKey("victim01"), attempts::CloudIdKey("victim02"));
}

}  // namespace
}  // namespace qxs
