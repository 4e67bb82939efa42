#include "puzzle/generator/PieceSearch.h"

#include <bit>

#include "puzzle/generator/BoardView.h"
#include "puzzle/generator/ShapeKernel.h"

namespace qx {
namespace {

constexpr int kShapeCount = kSearchLastId - kSearchFirstId + 1;
constexpr int kAnchorCount = kGridSize * kGridSize;
constexpr float kDropped = -10.0f;  // a score this low never becomes a candidate
constexpr float kLonely = -9.0f;
constexpr float kLinesFirstBelow = 0.5f;

// An entry of the candidate list as the tie-breaks see it. `index` is its
// place in the list, which fixes the order among equal scores.
struct Entry {
    int id = 0;
    int anchor = 0;
    float score = 0;
    int index = 0;
};

// The first entry of each id: it follows the id's best score.
struct LeadingEntry {
    int index = -1;  // -1: the id has no entry yet
    float score = 0;
    int anchor = 0;
    int lineHalves = -1;  // -1: not measured yet for this anchor
};

class Search {
  public:
    explicit Search(const WorkingGrid& map) : view_(map), shapes_(GetShapeKernel(kSearchFirstId)) {}

    std::optional<BlockData4::blockscore> Run() {
        if (!ScoreAllPlacements()) return std::nullopt;
        lineFirst_ = bestScore_ < kLinesFirstBelow;
        BuildEntries();
        for (int s = 0; s < kShapeCount; ++s) {
            const LeadingEntry& lead = leading_[s];
            if (lead.index >= 0)
                Consider({s + kSearchFirstId, lead.anchor, lead.score, lead.index});
        }
        return BlockData4::blockscore{
            winner_.id, winner_.score, {winner_.anchor / kGridSize, winner_.anchor % kGridSize}};
    }

  private:
    const ShapeKernel& Shape(int id) const { return shapes_[id - kSearchFirstId]; }

    // Scores every placement that fits; false when none can be a candidate.
    bool ScoreAllPlacements() {
        bool any = false;
        for (int s = 0; s < kShapeCount; ++s) {
            const ShapeKernel& shape = Shape(s + kSearchFirstId);
            const uint64_t fits = view_.FreeAnchors(shape);
            const uint64_t lonely = fits & view_.LonelyAnchors(shape);
            for (uint64_t left = fits; left != 0; left &= left - 1) {
                const int anchor = std::countr_zero(left);
                const float score =
                    (lonely >> anchor) & 1 ? kLonely : view_.ContactSum(shape, anchor);
                if (score <= kDropped) continue;
                scores_[anchor][s] = score;
                candidates_[anchor] |= uint64_t{1} << s;
                if (!any || score > bestScore_) bestScore_ = score;
                any = true;
            }
        }
        return any;
    }

    int LineHalves(int id, int anchor) const { return view_.LineHalves(Shape(id).MaskAt(anchor)); }

    // Replays the candidate list in the order it is built; entries that can
    // no longer change go straight to the tie-break.
    void BuildEntries() {
        int listSize = 0;
        for (int a = 0; a < kAnchorCount; ++a) {
            for (uint64_t left = candidates_[a]; left != 0; left &= left - 1) {
                const int s = std::countr_zero(left);
                const float score = scores_[a][s];
                const int id = s + kSearchFirstId;
                LeadingEntry& lead = leading_[s];
                if (lead.index < 0) {
                    lead = {listSize++, score, a, -1};
                    continue;
                }
                if (lead.score < score) {
                    lead.score = score;
                    lead.anchor = a;
                    lead.lineHalves = -1;
                    continue;
                }
                if (lead.score == score) {
                    if (lead.lineHalves < 0) lead.lineHalves = LineHalves(id, lead.anchor);
                    const int lines = LineHalves(id, a);
                    if (lines > lead.lineHalves) {
                        lead.anchor = a;
                        lead.lineHalves = lines;
                        continue;
                    }
                }
                Consider({id, a, score, listSize++});
            }
        }
    }

    // Keeps the better of the winner so far and `e`: most lines, then most
    // contact, then (only when lines come first) the higher score, then the
    // earlier entry. With the best score at 0.5 or more only entries holding
    // that score compete.
    void Consider(const Entry& e) {
        if (!lineFirst_ && e.score != bestScore_) return;
        const ShapeKernel& shape = Shape(e.id);
        const uint64_t cells = shape.MaskAt(e.anchor);
        const int lines = view_.LineHalves(cells);
        const int contact = view_.ContactHalves(shape, cells);
        if (hasWinner_) {
            if (lines != winnerLines_) {
                if (lines < winnerLines_) return;
            } else if (contact != winnerContact_) {
                if (contact < winnerContact_) return;
            } else if (e.score != winner_.score) {
                if (e.score < winner_.score) return;
            } else if (e.index > winner_.index) {
                return;
            }
        }
        hasWinner_ = true;
        winner_ = e;
        winnerLines_ = lines;
        winnerContact_ = contact;
    }

    const BoardView view_;
    const ShapeKernel* const shapes_;          // ids 2..39 in order
    float scores_[kAnchorCount][kShapeCount];  // read only where candidates_ has the bit
    uint64_t candidates_[kAnchorCount] = {};   // per anchor, bit s: shape s + 2 is a candidate
    float bestScore_ = 0;
    bool lineFirst_ = false;
    LeadingEntry leading_[kShapeCount];
    bool hasWinner_ = false;
    Entry winner_;
    int winnerLines_ = 0;
    int winnerContact_ = 0;
};

}  // namespace

std::optional<BlockData4::blockscore> FindBestBlock(const WorkingGrid& map) {
    Search search(map);
    return search.Run();
}

}  // namespace qx
