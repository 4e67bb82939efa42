/*
 * Checks how raw random bytes become a number in a range, and how the seeded and the crypto source
 * fill a buffer. GetRandomNum reads one signed 32-bit value, takes its remainder by end - start,
 * drops the sign and adds start, so end itself is not reached.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ScriptedRandom.h"
#include "puzzle/generator/RandomSource.h"

namespace {

using qx::GetRandomNum;
using qx::testing::ScriptedRandom;

TEST(GetRandomNumTest, MapsTheSignedDrawIntoTheRange) {
    struct Case {
        int start, end;
        int32_t drawn;
        int expected;
    };
    // The remainder is taken before the sign is dropped, because the size of INT_MIN does not fit
    // in 32 bits while that of -48 does.
    const Case cases[] = {
        {1, 14, 0, 1},         {1, 14, 12, 13},  // the top of the range is end - 1
        {1, 14, 13, 1},                          // wraps
        {1, 14, -1, 2},                          // negative draws count by their size
        {1, 14, -25, 13},                        // -25 rem 13 = -12
        {0, 100, INT_MIN, 48},                   // |-2147483648 rem 100|, no overflow
        {0, 100, INT_MAX, 47}, {27, 40, 1000, 27 + 1000 % 13},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.drawn};
        EXPECT_EQ(GetRandomNum(random, c.start, c.end), c.expected)
            << c.start << ".." << c.end << " drawn " << c.drawn;
        EXPECT_EQ(random.left(), 0u);
    }
}

// The range 5..6 holds just the value 5, yet the answer is -1, so a caller cannot use it for a
// fixed value. The script is empty because no draw may happen.
TEST(GetRandomNumTest, RangesOfOneValueOrLessAnswerMinusOneWithoutDrawing) {
    for (auto [start, end] : {std::pair{5, 6}, {3, 3}, {10, 2}}) {
        ScriptedRandom random{};
        EXPECT_EQ(GetRandomNum(random, start, end), -1) << start << ".." << end;
    }
}

TEST(GetRandomNumTest, ReadsTheFourBytesLittleEndian) {
    // Bytes 01 00 00 80 are 0x80000001 = -2147483647; rem 100 = -47.
    class Bytes final : public qx::RandomSource {
      public:
        void FillBytes(unsigned char* out, std::size_t) override {
            out[0] = 0x01, out[1] = 0x00, out[2] = 0x00, out[3] = 0x80;
        }
    } bytes;
    // Read in the other byte order, the value would be 16777344 and the answer 44.
    EXPECT_EQ(GetRandomNum(bytes, 0, 100), 47);
}

// The buffer starts as zeros, so a stretch that a source leaves out shows up as zeros.
std::vector<unsigned char> Draw(qx::RandomSource& source, size_t count) {
    std::vector<unsigned char> bytes(count);
    source.FillBytes(bytes.data(), bytes.size());
    return bytes;
}

TEST(RandomSourceTest, SeededSourcesRepeatPerSeedAndDifferAcrossSeeds) {
    qx::SeededRandomSource a(7), b(7), c(8);
    const auto first = Draw(a, 37);
    EXPECT_EQ(first, Draw(b, 37));
    EXPECT_NE(first, Draw(c, 37));
    EXPECT_NE(first, Draw(a, 37));  // the stream moves on
}

TEST(RandomSourceTest, CryptoSourceFillsLongBuffersWithFreshBytes) {
    qx::CryptoRandomSource source;
    // Longer than one getentropy call serves.
    const auto first = Draw(source, 600);
    // At 256 bytes a call, 600 bytes take 256 + 256 + 88, which is why the end is checked over 88
    // bytes.
    const auto second = Draw(source, 600);
    EXPECT_NE(first, second);
    EXPECT_NE(first, std::vector<unsigned char>(600, 0));
    // The last chunk is filled too.
    EXPECT_NE(std::vector<unsigned char>(first.end() - 88, first.end()),
              std::vector<unsigned char>(88, 0));
}

}  // namespace
