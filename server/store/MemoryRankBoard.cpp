/*
 * Keeps the ranking of one period in memory: standings_ holds a user's current score and order_
 * holds the same entries sorted by rank. Put changes both together under the exclusive lock. Reset
 * loads a period; Offer, Top and Place do nothing for another one.
 */
#include "store/MemoryRankBoard.h"

#include <mutex>

namespace qxs::store {

int64_t MemoryRankBoard::period() const {
    std::shared_lock lock(mutex_);
    return period_;
}

void MemoryRankBoard::Reset(int64_t periodId, const std::vector<BoardRow>& rows) {
    std::unique_lock lock(mutex_);
    order_.clear();
    standings_.clear();
    standings_.reserve(rows.size());
    period_ = periodId;
    for (const auto& row : rows) Put(row.userId, row.score, row.reachedAt);
}

void MemoryRankBoard::Offer(int64_t periodId, const std::string& userId, int64_t score,
                            int64_t reachedAt) {
    std::unique_lock lock(mutex_);
    if (periodId != period_) return;
    Put(userId, score, reachedAt);
}

// Runs under the exclusive lock.
void MemoryRankBoard::Put(const std::string& userId, int64_t score, int64_t reachedAt) {
    auto [at, added] = standings_.try_emplace(userId, Standing{score, reachedAt});
    if (!added) {
        // An equal score is dropped too, so the stored reachedAt keeps its place among ties.
        if (score <= at->second.score) return;
        // The old key must go before the standing is overwritten, since the tree finds it by its
        // old score and time.
        order_.erase(Key{at->second.score, at->second.reachedAt, &at->first});
        at->second = Standing{score, reachedAt};
    }
    order_.insert(Key{score, reachedAt, &at->first});
}

std::optional<std::vector<BoardRow>> MemoryRankBoard::Top(int64_t periodId, int limit) const {
    std::shared_lock lock(mutex_);
    if (periodId != period_) return std::nullopt;
    std::vector<BoardRow> rows;
    for (auto it = order_.begin(); it != order_.end() && static_cast<int>(rows.size()) < limit;
         ++it)
        rows.push_back(BoardRow{*it->userId, it->score, it->reachedAt});
    return rows;
}

std::optional<BoardPlace> MemoryRankBoard::Place(int64_t periodId,
                                                 const std::string& userId) const {
    std::shared_lock lock(mutex_);
    if (periodId != period_) return std::nullopt;
    auto found = standings_.find(userId);
    if (found == standings_.end()) return BoardPlace{};
    const Standing& standing = found->second;
    // Counts the keys sorted before this one: with scores 90, 70 and 50, the user at 50 has two
    // ahead and gets place 3.
    const auto ahead = order_.order_of_key(Key{standing.score, standing.reachedAt, &found->first});
    return BoardPlace{static_cast<int>(ahead) + 1, standing.score};
}

}  // namespace qxs::store
