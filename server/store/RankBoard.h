#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The open week's ranking kept beside the database, so that the top list and a player's own
// rank cost O(log n) instead of scans that grow with the number of players. The database
// stays the record of truth: a board holds one period at a time, is filled from the database
// and is told every score the database has acknowledged. The in-memory board is the
// default; a sorted-set store shared by several server processes would implement the same.
namespace qxs::store {

struct BoardRow {
    std::string userId;
    int64_t score = 0;
    int64_t reachedAt = 0;
};

// A player's place on the board; rank 0 when the player has no score in the period.
struct BoardPlace {
    int rank = 0;
    int64_t score = 0;
};

// Order: higher score first; ties go to whoever reached the score first, then by user id,
// the same order the database's ranking index keeps.
class RankBoard {
  public:
    virtual ~RankBoard() = default;

    // The period the board holds; 0 before it was filled.
    virtual int64_t period() const = 0;
    // Replaces the whole board with one period's scores.
    virtual void Reset(int64_t periodId, const std::vector<BoardRow>& rows) = 0;
    // Takes a score as the database does: kept only when better than the player's stored one.
    // Scores of another period than the board's are ignored.
    virtual void Offer(int64_t periodId, const std::string& userId, int64_t score,
                       int64_t reachedAt) = 0;

    // The answers below are none when the board holds another period: ask the database.
    virtual std::optional<std::vector<BoardRow>> Top(int64_t periodId, int limit) const = 0;
    virtual std::optional<BoardPlace> Place(int64_t periodId, const std::string& userId) const = 0;
};

}  // namespace qxs::store
