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

// 1 in lane k when bit k of `bits` is set, else 0.
inline Lanes LaneFlags(unsigned bits) {
    return LaneMaskOf(bits) ? BroadcastLanes(1.0f) : Lanes{};
}

}  // namespace
}  // namespace qx
