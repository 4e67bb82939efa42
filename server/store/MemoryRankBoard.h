#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <shared_mutex>
#include <unordered_map>

#include "store/RankBoard.h"

namespace qxs::store {

// The board in this process's memory: a red-black tree that knows the size of each subtree
// (libstdc++'s policy-based tree), so a rank is found in O(log n), plus a map from user to
// its current key. Readers share a lock; a score takes it alone.
class MemoryRankBoard : public RankBoard {
  public:
    int64_t period() const override;
    void Reset(int64_t periodId, const std::vector<BoardRow>& rows) override;
    void Offer(int64_t periodId, const std::string& userId, int64_t score,
               int64_t reachedAt) override;
    std::optional<std::vector<BoardRow>> Top(int64_t periodId, int limit) const override;
    std::optional<BoardPlace> Place(int64_t periodId, const std::string& userId) const override;

  private:
    struct Standing {
        int64_t score = 0;
        int64_t reachedAt = 0;
    };
    // Points at the user id kept as the map's key, which stays put while the map grows.
    struct Key {
        int64_t score;
        int64_t reachedAt;
        const std::string* userId;
    };
    struct Order {
        bool operator()(const Key& a, const Key& b) const {
            if (a.score != b.score) return a.score > b.score;
            if (a.reachedAt != b.reachedAt) return a.reachedAt < b.reachedAt;
            return *a.userId < *b.userId;
        }
    };
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, Order, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

    void Put(const std::string& userId, int64_t score, int64_t reachedAt);

    mutable std::shared_mutex mutex_;
    int64_t period_ = 0;
    std::unordered_map<std::string, Standing> standings_;
    Tree order_;
};

}  // namespace qxs::store
