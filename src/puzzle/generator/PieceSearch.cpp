#include "puzzle/generator/PieceSearch.h"

#include <bit>

#include "puzzle/generator/AnchorScores.h"
#include "puzzle/generator/BoardView.h"
#include "puzzle/generator/ShapeKernel.h"

namespace qx {
namespace {

constexpr int kShapeCount = kSearchLastId - kSearchFirstId + 1;
constexpr int kAnchorCount = kGridSize * kGridSize;
constexpr float kLinesFirstBelow = 0.5f;

// An entry of the candidate list as the tie-breaks see it. The list is built
// anchor by anchor and, per anchor, id by id, so `order` (anchor * 64 + shape
// index) gives each entry's place in it: the order among equal scores.
struct Entry {
    int shape = 0;  // id - 2
    int anchor = 0;
    float score = 0;
    int order = 0;
};

int ListOrder(int anchor, int shape) {
    return anchor * 64 + shape;
}

// How the list is reduced to its winner. An id's first entry follows the id's
// best score (and, at an equal score, a placement completing more lines);
// every other placement of the id is an entry of its own. Ids are independent
// of each other, so each is replayed on its own and its final entries handed
// to the tie-break.
class Search {
  public:
    explicit Search(const WorkingGrid& map) : view_(map), shapes_(GetShapeKernel(kSearchFirstId)) {}

    std::optional<BlockData4::blockscore> Run() {
        if (!ScoreAllPlacements()) return std::nullopt;
        lineFirst_ = bestScore_ < kLinesFirstBelow;
        for (int s = 0; s < kShapeCount; ++s) {
            if (candidates_[s] == 0) continue;
            if (lineFirst_)
                ReplayShape(s);
            else if (shapeBest_[s] == bestScore_)
                ReplayBestOfShape(s);
        }
        if (hasPlain_) Consider(plain_);
        return BlockData4::blockscore{winner_.shape + kSearchFirstId,
                                      winner_.score,
                                      {winner_.anchor / kGridSize, winner_.anchor % kGridSize}};
    }

  private:
    // Scores every placement that fits; false when none can be a candidate.
    bool ScoreAllPlacements() {
        bool any = false;
        for (int s = 0; s < kShapeCount; ++s) {
            const ShapeKernel& shape = shapes_[s];
            const uint64_t fits = view_.FreeAnchors(shape);
            const AnchorScores scored =
                ScoreAnchors(view_, shape, fits, fits & view_.LonelyAnchors(shape), scores_[s]);
            candidates_[s] = scored.candidates;
            if (scored.candidates == 0) continue;
            shapeBest_[s] = scored.best;
            if (!any || scored.best > bestScore_) bestScore_ = scored.best;
            any = true;
        }
        return any;
    }

    int LineHalves(int s, int anchor) const { return view_.LineHalves(shapes_[s].MaskAt(anchor)); }

    // Every entry of the shape competes (best score below 0.5).
    void ReplayShape(int s) {
        const uint64_t distinct = Distinct(s);
        // Only these can complete more lines than the grid has already.
        const uint64_t completing =
            candidates_[s] & view_.AnchorsCovering(shapes_[s], view_.CompletingCells());
        uint64_t left = candidates_[s];
        const int first = std::countr_zero(left);
        Entry lead{s, first, scores_[s][first], ListOrder(first, s)};
        int leadLines = -1;  // measured when first needed
        for (left &= left - 1; left != 0; left &= left - 1) {
            const int anchor = std::countr_zero(left);
            const float score = scores_[s][anchor];
            if (lead.score < score) {
                lead.score = score;
                lead.anchor = anchor;
                leadLines = -1;
                continue;
            }
            if (lead.score == score && ((completing >> anchor) & 1)) {
                if (leadLines < 0) leadLines = LineHalves(s, lead.anchor);
                const int lines = LineHalves(s, anchor);
                if (lines > leadLines) {
                    lead.anchor = anchor;
                    leadLines = lines;
                    continue;
                }
            }
            Offer({s, anchor, score, ListOrder(anchor, s)}, distinct);
        }
        Offer(lead, distinct);
    }

    // Only entries holding the best score compete. Placements below it never
    // do, and the id's first entry reaches the best score at the first anchor
    // that has it, so the replay can start there.
    void ReplayBestOfShape(int s) {
        const uint64_t distinct = Distinct(s);
        const int leadOrder = ListOrder(std::countr_zero(candidates_[s]), s);
        bool hasLead = false;
        Entry lead;
        int leadLines = 0;
        for (uint64_t left = candidates_[s]; left != 0; left &= left - 1) {
            const int anchor = std::countr_zero(left);
            if (scores_[s][anchor] != bestScore_) continue;
            if (!hasLead) {
                hasLead = true;
                lead = {s, anchor, bestScore_, leadOrder};
                leadLines = LineHalves(s, anchor);
                continue;
            }
            const int lines = LineHalves(s, anchor);
            if (lines > leadLines) {
                lead.anchor = anchor;
                leadLines = lines;
            } else {
                Offer({s, anchor, bestScore_, ListOrder(anchor, s)}, distinct);
            }
        }
        Offer(lead, distinct);
    }

    // The shape's candidates whose placement covers a cell beside a filled or
    // chosen one, or a missing cell of a line it could complete. Every other
    // entry is plain: the grid's own lines and no contact.
    uint64_t Distinct(int s) const {
        return candidates_[s] & view_.AnchorsCovering(shapes_[s], view_.NotableCells());
    }

    // Plain entries tie on lines and contact, so only the best of them by
    // score and then place in the list can win: it alone goes to Consider,
    // at the end.
    void Offer(const Entry& e, uint64_t distinct) {
        if ((distinct >> e.anchor) & 1) {
            Consider(e);
        } else if (!hasPlain_ || e.score > plain_.score ||
                   (e.score == plain_.score && e.order < plain_.order)) {
            hasPlain_ = true;
            plain_ = e;
        }
    }

    // Keeps the better of the winner so far and `e`: most lines, then most
    // contact, then the higher score (which differs only when lines come
    // first), then the entry earlier in the list.
    void Consider(const Entry& e) {
        const ShapeKernel& shape = shapes_[e.shape];
        const uint64_t cells = shape.MaskAt(e.anchor);
        const int lines = view_.LineHalves(cells);
        if (hasWinner_ && lines < winnerLines_) return;
        const int contact = view_.ContactHalves(shape, cells);
        if (hasWinner_ && lines == winnerLines_) {
            if (contact != winnerContact_) {
                if (contact < winnerContact_) return;
            } else if (e.score != winner_.score) {
                if (e.score < winner_.score) return;
            } else if (e.order > winner_.order) {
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
    float scores_[kShapeCount][kAnchorCount];  // read only where candidates_ has the bit
    // Written for every shape before any is read (no clearing per search).
    uint64_t candidates_[kShapeCount];  // per shape, the anchors that are candidates
    float shapeBest_[kShapeCount];      // read only where candidates_ has a bit
    float bestScore_ = 0;
    bool lineFirst_ = false;
    bool hasWinner_ = false;
    Entry winner_;
    bool hasPlain_ = false;
    Entry plain_;
    int winnerLines_ = 0;
    int winnerContact_ = 0;
};

}  // namespace

std::optional<BlockData4::blockscore> FindBestBlock(const WorkingGrid& map) {
    Search search(map);
    return search.Run();
}

}  // namespace qx
