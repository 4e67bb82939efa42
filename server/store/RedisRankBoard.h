#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "store/RankBoard.h"
#include "store/RedisLink.h"

namespace qxs::store {

// The open week's ranking in Redis sorted sets, shared by every server on one database.
// A week is a sorted set of members "reach time (12 digits) + user id" scored by the
// negated score, so ascending order is the ranking: higher score, then earlier reach, then
// the user id in bytes (the database's order). A hash maps each user to its member.
//
// Offers keep the better entry (higher score, or the same score reached earlier), so the
// scores the servers offer after their commits and a refill from the database may arrive
// in any order and in any number. A week is answered only once a refill from the database
// has marked it filled; an empty Redis (a restart) has no mark, and the database answers
// until one server has filled it again. Every failure is quiet: the caller asks the
// database instead.
class RedisRankBoard {
  public:
    // `prefix` keeps the keys of one database apart from another's in the same Redis.
    RedisRankBoard(RedisLink& link, std::string prefix);

    // Offers committed rows. When Redis does not take them, the week's mark is dropped as
    // soon as Redis answers again, so that it is filled anew with what it missed.
    void Offer(int64_t periodId, const std::vector<BoardRow>& rows);

    // Whether this server should fill the week now: Redis answers, the week is not marked
    // and no other server is filling it. `always` skips the mark check (a start-up refill).
    bool ClaimFill(int64_t periodId, bool always);
    // Offers the database's rows of the week and marks it filled.
    void Fill(int64_t periodId, const std::vector<BoardRow>& rows);

    // None when the week is not filled or Redis does not answer.
    std::optional<std::vector<BoardRow>> Top(int64_t periodId, int limit);
    std::optional<BoardPlace> Place(int64_t periodId, const std::string& userId);

    // A number every server reads alike, moved on by every change that may touch the
    // first `kListed` entries of a week: an offer that lands there or leaves there, and a
    // listed player's record or items (ListedPlayerChanged). After a Redis restart it
    // starts from a new random value, never from one a server may have cached a list
    // under. None when Redis does not answer.
    static constexpr int kListed = 100;
    std::optional<uint64_t> ListedVersion();
    void ListedPlayerChanged(int64_t periodId, const std::string& userId);

  private:
    std::string Key(int64_t periodId, const char* part) const;
    void ForgetMissedWeek();
    void OfferOn(RedisLink::Session& session, int64_t periodId, const std::vector<BoardRow>& rows);

    RedisLink& link_;
    std::string prefix_;
    std::string VersionKey() const { return prefix_ + "rank:listed-version"; }
    std::string NewVersionSeed() const;

    // The week an offer failed for, whose mark must go; 0 when none.
    std::atomic<int64_t> missedPeriod_{0};
    // A change of a listed player that Redis did not hear of: the version must move.
    std::atomic<bool> missedChange_{false};
};

}  // namespace qxs::store
