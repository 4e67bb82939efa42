#pragma once

#include <climits>
#include <cmath>

namespace qx {

// Truncation toward zero of the game's single-precision figures. A figure
// with no value (0 / 0 from a goal list without goals) counts as 0 rather than
// an undefined conversion.
inline int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace qx
