#include <gtest/gtest.h>

#include "game/LoginLimiter.h"

namespace qxs {
namespace {

TEST(LoginLimiter, LocksAnIdAfterRepeatedFailuresUntilTheWindowPasses) {
    LoginLimiter limiter({3, 100, 600});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(limiter.Allowed("player1", "10.0.0.1", 1000 + i));
        limiter.RecordFailure("player1", "10.0.0.1", 1000 + i);
    }
    EXPECT_FALSE(limiter.Allowed("player1", "10.0.0.2", 1010));  // any address
    EXPECT_TRUE(limiter.Allowed("player2", "10.0.0.1", 1010));
    EXPECT_TRUE(limiter.Allowed("player1", "10.0.0.1", 1000 + 600));
}

TEST(LoginLimiter, LocksAnAddressTryingManyIds) {
    LoginLimiter limiter({100, 4, 600});
    for (int i = 0; i < 4; ++i) limiter.RecordFailure("id" + std::to_string(i), "10.0.0.9", 50);
    EXPECT_FALSE(limiter.Allowed("fresh1", "10.0.0.9", 60));
    EXPECT_TRUE(limiter.Allowed("fresh1", "10.0.0.8", 60));
}

TEST(LoginLimiter, SuccessForgivesTheIdsFailures) {
    LoginLimiter limiter({2, 100, 600});
    limiter.RecordFailure("player1", "a", 1);
    limiter.RecordSuccess("player1");
    limiter.RecordFailure("player1", "a", 2);
    EXPECT_TRUE(limiter.Allowed("player1", "a", 3));
}

}  // namespace
}  // namespace qxs
