#include <gtest/gtest.h>


#include "AllocationCounter.h"
#include "puzzle/generator/PieceSearch.h"


namespace {

qx::WorkingGrid Board(uint64_t seed, int fillPercent) {
    qx::WorkingGrid g{};
    for (auto& line : g) {
        for (int& v : line) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            const int roll = static_cast<int>((seed >> 33) % 100);
            v = roll < fillPercent ? (roll % 3 == 0 ? 2 : 1) : 0;
        }
    }
    return g;
}

TEST(PieceSearchAllocationTest, ASearchAllocatesNothing) {
    qx::FindBestBlock(Board(1, 30));  // first use builds the shape tables
    // The counter itself works (through a volatile pointer, which an
    // optimising build may not elide as it may a bare new and delete).
    const long before = qxtest::AllocationCount();
    int* volatile probe = new int(1);
    delete probe;
    ASSERT_EQ(qxtest::AllocationCount(), before + 1);

    int found = 0;
    const long start = qxtest::AllocationCount();
    for (int fill : {0, 10, 30, 50, 70, 90, 100}) {
        for (uint64_t seed = 0; seed < 20; ++seed)
            found += qx::FindBestBlock(Board(seed, fill)).has_value();
    }
    EXPECT_EQ(qxtest::AllocationCount(), start);
    EXPECT_GT(found, 0);
}

}  // namespace
