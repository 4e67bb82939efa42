#pragma once

#include <cstdint>
#include <cstring>

namespace qx {

// Four floats handled as one value (half an anchor row of the board), through
// the GCC and Clang vector extensions: SIMD instructions where the target has
// them (every x86-64 and ARM64 machine), plain float operations elsewhere.
// Each lane is the IEEE single-precision operation the scalar code would
// perform, so results are bit-identical.
constexpr int kLaneCount = 4;
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));  // all ones or zero per lane

// Internal to each file that includes this: the values never pass between
// files, which may be built for different instruction sets.
namespace {

constexpr LaneMask kLaneBits = {1, 2, 4, 8};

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

// Bit k is set when lane k is.
inline unsigned BitsOf(LaneMask mask) {
    const LaneMask b = mask & kLaneBits;
    return static_cast<unsigned>(b[0] | b[1] | b[2] | b[3]);
}

// 1 in lane k when bit k of `bits` is set, else 0.
inline Lanes LaneFlags(unsigned bits) {
    return LaneMaskOf(bits) ? BroadcastLanes(1.0f) : Lanes{};
}

}  // namespace
}  // namespace qx
