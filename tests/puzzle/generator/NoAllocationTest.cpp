#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "puzzle/generator/PieceSearch.h"

// Counts every allocation of the program, to show the search makes none.
namespace {
std::atomic<long> allocations{0};
}

// GCC pairs the malloc inside the replaced operator new with the free inside
// the replaced operator delete once both are inlined, and warns wrongly.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    // The counter itself works.
    const long before = allocations.load();
    delete new int(1);
    ASSERT_EQ(allocations.load(), before + 1);

    int found = 0;
    const long start = allocations.load();
    for (int fill : {0, 10, 30, 50, 70, 90, 100}) {
        for (uint64_t seed = 0; seed < 20; ++seed)
            found += qx::FindBestBlock(Board(seed, fill)).has_value();
    }
    EXPECT_EQ(allocations.load(), start);
    EXPECT_GT(found, 0);
}

}  // namespace
