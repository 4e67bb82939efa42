/*
 * Supplies repeatable bytes from a seeded state and reduces four bytes of a source to an integer
 * from startNum to endNum - 1.
 */
#include "puzzle/generator/RandomSource.h"

#include <cstdlib>

namespace qx {

uint64_t SeededRandomSource::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void SeededRandomSource::FillBytes(unsigned char* out, std::size_t count) {
    while (count > 0) {
        // Unused bytes of the last word are dropped, so a four-byte draw costs a full step.
        uint64_t word = Next();
        for (int i = 0; i < 8 && count > 0; ++i, --count) {
            *out++ = static_cast<unsigned char>(word);
            word >>= 8;
        }
    }
}

int GetRandomNum(RandomSource& source, int startNum, int endNum) {
    const int64_t span = int64_t{endNum} - startNum;
    // Ranges of one value or none give -1 and take no bytes.
    if (span <= 1) return -1;
    unsigned char bytes[4];
    source.FillBytes(bytes, sizeof bytes);
    const uint32_t bits = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                          uint32_t{bytes[3]} << 24;
    // With start 1 and span 39, b = -40 leaves -1, giving 2.
    const int64_t b = static_cast<int32_t>(bits);
    // C++'s % keeps the dividend's sign, as the rule wants.
    return static_cast<int>(startNum + std::llabs(b % span));
}

}  // namespace qx
