#include "puzzle/generator/AnchorScores.h"

#include <limits>

#include "puzzle/generator/Lanes.h"

namespace qx {
namespace {

constexpr float kDropped = -10.0f;  // a score this low never becomes a candidate
constexpr float kLonely = -9.0f;

// Finishes the sums of kLaneCount anchors from `first` on: lonely anchors
// score -9, anchors that fit and score above -10 become candidates.
void Finish(Lanes total, unsigned fits, unsigned lonely, int first, float (&scores)[64], Lanes& best,
            uint64_t& candidates) {
    total = LaneMaskOf(lonely) ? BroadcastLanes(kLonely) : total;
    const LaneMask kept = LaneMaskOf(fits) & (total > kDropped);
    StoreLanes(scores + first, total);
    best = kept ? (total > best ? total : best) : best;
    candidates |= uint64_t{BitsOf(kept)} << first;
}

}  // namespace

AnchorScores ScoreAnchors(const BoardView& view, const ShapeKernel& shape, uint64_t fits,
                          uint64_t lonely, float (&scores)[64]) {
    static_assert(kLaneCount == 4, "a row is summed as two halves");
    const float* planes = view.planes();
    Lanes best = BroadcastLanes(-std::numeric_limits<float>::infinity());
    AnchorScores result;
    for (int row = 0; row < kGridSize; ++row) {
        const int first = 8 * row;
        const unsigned rowFits = static_cast<unsigned>(fits >> first) & 0xFFu;
        if (rowFits == 0) continue;
        // Two independent sums, so that the additions of both halves overlap.
        Lanes left{}, right{};
        for (int i = 0; i < shape.termCount; ++i) {
            const float* term = planes + first + shape.terms[i];
            left += LoadLanes(term);
            right += LoadLanes(term + 4);
        }
        const unsigned rowLonely = static_cast<unsigned>(lonely >> first) & 0xFFu;
        Finish(left, rowFits & 0xFu, rowLonely & 0xFu, first, scores, best, result.candidates);
        Finish(right, rowFits >> 4, rowLonely >> 4, first + 4, scores, best, result.candidates);
    }
    result.best = best[0];
    for (int k = 1; k < kLaneCount; ++k)
        if (best[k] > result.best) result.best = best[k];
    return result;
}

}  // namespace qx
