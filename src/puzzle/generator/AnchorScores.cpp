#include "puzzle/generator/AnchorScores.h"

#include <bit>
#include <limits>

#include "puzzle/generator/Lanes.h"

namespace qx {
namespace {

constexpr float kDropped = -10.0f;  // a score this low never becomes a candidate
constexpr float kLonely = -9.0f;
constexpr unsigned kLaneBitMask = (1u << kLaneCount) - 1;

// Lane masks of every kLaneCount-bit value.
struct MaskTable {
    LaneMask of[1u << kLaneCount];
};

MaskTable BuildMaskTable() {
    MaskTable t;
    for (unsigned bits = 0; bits <= kLaneBitMask; ++bits) t.of[bits] = LaneMaskOf(bits);
    return t;
}

const MaskTable kMasks = BuildMaskTable();

float HighestLane(Lanes v) {
    float high = v[0];
    for (int k = 1; k < kLaneCount; ++k)
        if (v[k] > high) high = v[k];
    return high;
}

float LowestLane(Lanes v) {
    float low = v[0];
    for (int k = 1; k < kLaneCount; ++k)
        if (v[k] < low) low = v[k];
    return low;
}

// Sums the shape's terms at the anchors of `Rows` rows from `firstRow` on,
// into `scores`. Each pass takes the same kLaneCount columns of all those
// rows: independent sums, so the additions overlap instead of waiting on
// each other. `high` and `low` take in the sums at the anchors of `summed`.
template <int Rows>
void SumTerms(const float* planes, const ShapeKernel& shape, uint64_t summed, int firstRow,
              float (&scores)[64], Lanes& high, Lanes& low) {
    for (int column = 0; column < kGridSize; column += kLaneCount) {
        const uint64_t columns = (0x0101010101010101ull * kLaneBitMask) << column;
        if ((summed & columns) == 0) continue;
        const float* start = planes + 8 * firstRow + column;
        Lanes total[Rows] = {};
        for (int i = 0; i < shape.termCount; ++i) {
            const float* term = start + shape.terms[i];
#pragma GCC unroll 8
            for (int row = 0; row < Rows; ++row) total[row] += LoadLanes(term + 8 * row);
        }
        for (int row = 0; row < Rows; ++row) {
            const int first = 8 * (firstRow + row) + column;
            const unsigned bits = static_cast<unsigned>(summed >> first) & kLaneBitMask;
            if (bits == 0) continue;
            const LaneMask at = kMasks.of[bits];
            StoreLanes(scores + first, total[row]);
            high = at ? (total[row] > high ? total[row] : high) : high;
            low = at ? (total[row] < low ? total[row] : low) : low;
        }
    }
}

// SumTerms over the rows from the first to the last that holds an anchor of `summed`.
void SumTermsAt(const float* planes, const ShapeKernel& shape, uint64_t summed,
                float (&scores)[64], float& high, float& low) {
    const int firstRow = std::countr_zero(summed) / 8;
    const int rows = (63 - std::countl_zero(summed)) / 8 - firstRow + 1;
    Lanes highs = BroadcastLanes(high), lows = BroadcastLanes(low);
    switch (rows) {
        case 1: SumTerms<1>(planes, shape, summed, firstRow, scores, highs, lows); break;
        case 2: SumTerms<2>(planes, shape, summed, firstRow, scores, highs, lows); break;
        case 3: SumTerms<3>(planes, shape, summed, firstRow, scores, highs, lows); break;
        case 4: SumTerms<4>(planes, shape, summed, firstRow, scores, highs, lows); break;
        case 5: SumTerms<5>(planes, shape, summed, firstRow, scores, highs, lows); break;
        case 6: SumTerms<6>(planes, shape, summed, firstRow, scores, highs, lows); break;
        case 7: SumTerms<7>(planes, shape, summed, firstRow, scores, highs, lows); break;
        default: SumTerms<8>(planes, shape, summed, firstRow, scores, highs, lows); break;
    }
    high = HighestLane(highs);
    low = LowestLane(lows);
}

// The anchors of `summed` scoring -10 or less.
uint64_t DroppedAnchors(uint64_t summed, const float (&scores)[64]) {
    uint64_t dropped = 0;
    for (uint64_t left = summed; left != 0; left &= left - 1) {
        const int anchor = std::countr_zero(left);
        if (scores[anchor] <= kDropped) dropped |= uint64_t{1} << anchor;
    }
    return dropped;
}

}  // namespace

AnchorScores ScoreAnchors(const BoardView& view, const ShapeKernel& shape, uint64_t fits,
                          uint64_t lonely, float (&scores)[64]) {
    const uint64_t summed = fits & ~lonely;
    float high = -std::numeric_limits<float>::infinity();
    float low = std::numeric_limits<float>::infinity();
    if (summed != 0) SumTermsAt(view.planes(), shape, summed, scores, high, low);
    AnchorScores result{fits, high};
    // Rare: a large shape far from everything. The highest sum, when above
    // -10, is still that of a candidate.
    if (low <= kDropped) result.candidates &= ~DroppedAnchors(summed, scores);
    if (lonely != 0) {
        for (uint64_t left = lonely; left != 0; left &= left - 1)
            scores[std::countr_zero(left)] = kLonely;
        if (result.best < kLonely) result.best = kLonely;
    }
    return result;
}

}  // namespace qx
