// Redis beside the shared database: the open week's ranking in sorted sets and the attempt
// counts. The database stays the record of truth: Redis is told what the database
// committed, refilled from it, and passed over whenever it does not answer.
#include <sodium.h>

#include "store/PgStorage.h"
#include "store/RankRows.h"

namespace qxs::store {
namespace {

// Connects the stored ranking to a board in Redis and sets up the attempt counts there. UseRedis
// must run first: without a board, most steps here return at once, and FillBoard relies on its
// callers to have checked. Committed scores arrive through OfferScore, BoardTop reads the list
// back, and a board that cannot answer is refilled from the database. OfferScore and BoardTop also
// note the period in use, which AfterChangeOf needs.
std::string NewNamespace() {
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    // Two hex digits per byte and the closing zero: 8 bytes need 17 characters.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

}  // namespace

void PgStorage::UseRedis(RedisLink& link) {
    // Made once per database and kept in it, so every server on it meets the same keys.
    const std::string prefix = "qx:" + Secret("redis-namespace", NewNamespace) + ":";
    board_ = std::make_unique<RedisRankBoard>(link, prefix);
    redisAttempts_ = std::make_unique<RedisAttempts>(link, prefix);
}

void PgStorage::FillBoardNow() {
    if (!board_) return;
    std::optional<RankPeriod> open;
    {
        // The block gives the connection back before FillBoard acquires its own.
        auto conn = pool_.Acquire();
        open = FindOpenPeriod(*conn);
    }
    if (open) FillBoard(open->id, true);
}

void PgStorage::OfferScore(int64_t periodId, const BoardRow& stored) {
    if (!board_) return;
    boardPeriod_ = periodId;
    board_->Offer(periodId, {stored});
}

void PgStorage::AfterChangeOf(const std::string& userId) {
    // 0 means that no period has been offered or read in this process yet, so there is no list to
    // report the change for.
    if (board_ && boardPeriod_.load() != 0) board_->ListedPlayerChanged(boardPeriod_, userId);
}

void PgStorage::FillBoard(int64_t periodId, bool always) {
    // A refused claim ends the work before the database is read, which spares it the full scan
    // below.
    if (!board_->ClaimFill(periodId, always)) return;
    std::vector<BoardRow> rows;
    {
        auto conn = pool_.Acquire();
        // The whole period is loaded, not just the top, because OwnEntry asks the board for the
        // place of any user.
        auto q = conn->Run(
            "SELECT user_id, score, reached_at FROM rank_scores WHERE period_id = $1",
            {periodId});
        rows.reserve(static_cast<size_t>(q.Rows()));
        for (int i = 0; i < q.Rows(); ++i) rows.push_back({q.Text(i, 0), q.Int(i, 1), q.Int(i, 2)});
    }
    board_->Fill(periodId, rows);
}

std::optional<std::vector<RankEntry>> PgStorage::BoardTop(int64_t periodId, int limit) {
    if (!board_) return std::nullopt;
    boardPeriod_ = periodId;
    auto rows = board_->Top(periodId, limit);
    if (!rows) {
        FillBoard(periodId, false);
        return std::nullopt;
    }
    // The ids travel as one JSON array parameter, so a single query fetches the profiles whatever
    // the length of the list.
    json ids = json::array();
    for (const auto& row : *rows) ids.push_back(row.userId);
    std::unordered_map<std::string, std::pair<std::string, std::string>> profiles;
    {
        auto conn = pool_.Acquire();
        auto q = conn->Run(
            "SELECT l.user_id, COALESCE(u.record::jsonb ->> 'qxNickName', ''), "
            "  (SELECT string_agg(i.item_no::text, ',') FROM inventory i "
            "   WHERE i.user_id = l.user_id AND i.equipped = 1) "
            "FROM jsonb_array_elements_text($1::jsonb) AS l(user_id) "
            "LEFT JOIN users u ON u.user_id = l.user_id",
            {ids.dump()});
        // Kept by user id because the query promises no order; the ranks follow the board's rows
        // instead.
        for (int i = 0; i < q.Rows(); ++i) profiles[q.Text(i, 0)] = {q.Text(i, 1), q.Text(i, 2)};
    }
    std::vector<RankEntry> entries;
    for (const auto& row : *rows) {
        RankEntry entry;
        // The size is taken before the entry is added, so the first one gets 0 + 1 = 1.
        entry.rank = static_cast<int>(entries.size()) + 1;
        entry.userId = row.userId;
        entry.score = row.score;
        entry.nickname = profiles[row.userId].first;
        entry.equippedItems = SplitItems(profiles[row.userId].second);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace qxs::store
