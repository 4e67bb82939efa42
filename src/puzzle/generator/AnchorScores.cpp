#include "puzzle/generator/AnchorScores.h"

#include <bit>
#include <limits>

#include "puzzle/generator/Lanes.h"

namespace qx {
namespace {

constexpr float kDropped = -10.0f;  // a score this low never becomes a candidate
constexpr float kLonely = -9.0f;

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

// What the sums of one shape came to.
struct Sums {
    Lanes high, low;  // per lane, over the anchors that fit and are not lonely
};

// Sums the shape's terms at the anchors of `Rows` rows from `firstRow` on and
// writes the fit scores of the anchors of `fits` to `scores` (lonely ones
// -9). Each pass takes the same kLaneCount columns of all those rows:
// independent sums, so the additions overlap instead of waiting on each other.
template <int Rows>
void SumTerms(const float* planes, const ShapeKernel& shape, uint64_t fits, uint64_t lonely,
              int firstRow, float (&scores)[64], Sums& sums) {
    const Lanes lonelyScore = BroadcastLanes(kLonely);
    for (int column = 0; column < kGridSize; column += kLaneCount) {
        const uint64_t columns = (0x0101010101010101ull * kLaneBitsAll) << column;
        if ((fits & columns) == 0) continue;
        const float* start = planes + 8 * firstRow + column;
        Lanes total[Rows] = {};
        for (int i = 0; i < shape.termCount; ++i) {
            const float* term = start + shape.terms[i];
#pragma GCC unroll 8
            for (int row = 0; row < Rows; ++row) total[row] += LoadLanes(term + 8 * row);
        }
        for (int row = 0; row < Rows; ++row) {
            const int first = 8 * (firstRow + row) + column;
            const unsigned fit = LaneBits(fits, first);
            if (fit == 0) continue;
            const unsigned alone = LaneBits(lonely, first);
            const LaneMask summed = kLaneTables.masks[fit & ~alone];
            const Lanes t = total[row];
            StoreLanes(scores + first, kLaneTables.masks[alone] ? lonelyScore : t);
            sums.high = summed ? (t > sums.high ? t : sums.high) : sums.high;
            sums.low = summed ? (t < sums.low ? t : sums.low) : sums.low;
        }
    }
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
    if (fits == 0) return {};
    const float inf = std::numeric_limits<float>::infinity();
    Sums sums{BroadcastLanes(-inf), BroadcastLanes(inf)};
    // Only the rows from the first to the last that hold an anchor.
    const int firstRow = std::countr_zero(fits) / 8;
    const int rows = (63 - std::countl_zero(fits)) / 8 - firstRow + 1;
    const float* planes = view.planes();
    switch (rows) {
        case 1: SumTerms<1>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        case 2: SumTerms<2>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        case 3: SumTerms<3>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        case 4: SumTerms<4>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        case 5: SumTerms<5>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        case 6: SumTerms<6>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        case 7: SumTerms<7>(planes, shape, fits, lonely, firstRow, scores, sums); break;
        default: SumTerms<8>(planes, shape, fits, lonely, firstRow, scores, sums); break;
    }
    AnchorScores result{fits, HighestLane(sums.high)};
    // Rare: a shape with ten or more sides of its own, far from everything.
    // The highest sum, when above -10, is still that of a candidate.
    const bool canSink = shape.termCount - shape.cellCount >= -kDropped;
    if (canSink && LowestLane(sums.low) <= kDropped) result.candidates &= ~DroppedAnchors(fits & ~lonely, scores);
    if (lonely != 0 && result.best < kLonely) result.best = kLonely;
    return result;
}

}  // namespace qx
