#pragma once

#include <cstdint>
#include <cstring>

namespace qx {

// Floats handled as one value (an anchor row of the board, or half of one),
// through the GCC and Clang vector extensions: SIMD instructions where the
// target has them, plain float operations elsewhere. Each lane is the IEEE
// single-precision operation the scalar code would perform, so results are
// bit-identical whatever the width. Eight lanes where the file is built
// with AVX, else four (every x86-64 and ARM64 machine has those).
#if defined(__AVX__)
constexpr int kLaneCount = 8;
#else
constexpr int kLaneCount = 4;
#endif
using Lanes = float __attribute__((vector_size(4 * kLaneCount)));
using LaneMask = int32_t __attribute__((vector_size(4 * kLaneCount)));  // all ones or zero per lane

// Internal to each file that includes this: the values never pass between
// files, which may be built for different instruction sets.
namespace {

#if defined(__AVX__)
constexpr LaneMask kLaneBits = {1, 2, 4, 8, 16, 32, 64, 128};
#else
constexpr LaneMask kLaneBits = {1, 2, 4, 8};
#endif

inline Lanes LoadLanes(const float* from) {
    Lanes v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

inline void StoreLanes(float* to, Lanes v) {
    std::memcpy(to, &v, sizeof v);
}

inline Lanes BroadcastLanes(float value) {
    return Lanes{} + value;
}

// Lane k is set when bit k of `bits` is.
inline LaneMask LaneMaskOf(unsigned bits) {
    return ((LaneMask{} + static_cast<int32_t>(bits)) & kLaneBits) != 0;
}

constexpr unsigned kLaneBitsAll = (1u << kLaneCount) - 1;

// LaneMaskOf and its lanes of 1 and 0 for every kLaneCount-bit value, looked up.
struct LaneTables {
    LaneMask masks[kLaneBitsAll + 1];
    Lanes flags[kLaneBitsAll + 1];

    LaneTables() {
        for (unsigned bits = 0; bits <= kLaneBitsAll; ++bits) {
            masks[bits] = LaneMaskOf(bits);
            flags[bits] = masks[bits] ? BroadcastLanes(1.0f) : Lanes{};
        }
    }
};

const LaneTables kLaneTables;

// The kLaneCount bits of `set` from bit `first` on.
inline unsigned LaneBits(uint64_t set, int first) {
    return static_cast<unsigned>(set >> first) & kLaneBitsAll;
}

}  // namespace
}  // namespace qx
