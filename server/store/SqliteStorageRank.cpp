// The weekly ranking.
#include <nlohmann/json.hpp>
#include "store/RankRows.h"
#include "store/SqliteStorage.h"

namespace qxs::store {

// A period counts as open while closed_at is null, even when its end has passed; callers must
// compare endsAt themselves. The highest id wins if several are open.
std::optional<RankPeriod> SqliteStorage::FindOpenPeriod(Connection& conn) {
    auto q = conn.Query(
        "SELECT period_id, starts_at, ends_at FROM rank_periods WHERE closed_at IS NULL "
        "ORDER BY period_id DESC LIMIT 1");
    if (!q.Step()) return std::nullopt;
    return RankPeriod{q.Int(0), q.Int(1), q.Int(2)};
}

// Needs the caller's transaction: rewards, closing mark and next period must be committed
// together, or a failure halfway could pay a week twice or leave none open.
void SqliteStorage::ClosePeriod(Connection& conn, const RankPeriod& period, int64_t now,
                                const PeriodEnd& endFor, const RankRewards& rewardsFor) {
    std::vector<std::string> ranked;
    {
        // Equal scores go to whoever reached them first, then to the lower user id. Two players at
        // 500, reached at times 100 and 120, take ranks 1 and 2 rather than sharing one.
        auto q = conn.Query(
            "SELECT user_id FROM rank_scores WHERE period_id = ?1 "
            "ORDER BY score DESC, reached_at, user_id LIMIT ?2");
        q.Bind(1, period.id).Bind(2, kRewardedRanks);
        while (q.Step()) ranked.push_back(q.Text(0));
    }
    // Ranks start at 1 while the list starts at 0. A rank for which rewardsFor returns no mail is
    // passed over.
    for (size_t i = 0; i < ranked.size(); ++i)
        for (const auto& mail : rewardsFor(static_cast<int>(i) + 1))
            InsertMail(conn, ranked[i], mail, now);
    auto close = conn.Query("UPDATE rank_periods SET closed_at = ?2 WHERE period_id = ?1");
    close.Bind(1, period.id).Bind(2, now).Run();
    auto open = conn.Query("INSERT INTO rank_periods(starts_at, ends_at) VALUES(?1, ?2)");
    // The next period starts at now, not at the old end, so after a long idle stretch one period
    // is closed and one opened, with no empty weeks between. endFor must answer a time after now,
    // or the next CurrentPeriod call closes the new period again.
    open.Bind(1, now).Bind(2, endFor(now)).Run();
}

// Rows are read in no set order, so ranking them is left to the board. The version rises after the
// reset, so a reader who sees the new value also finds the new board.
void SqliteStorage::FillBoard(Connection& conn, int64_t periodId) {
    std::vector<BoardRow> rows;
    auto q = conn.Query("SELECT user_id, score, reached_at FROM rank_scores WHERE period_id = ?1");
    q.Bind(1, periodId);
    while (q.Step()) rows.push_back(BoardRow{q.Text(0), q.Int(1), q.Int(2)});
    board_->Reset(periodId, rows);
    ++listedRanksVersion_;
}

// Periods only grow, so a request that found the open period just before another closed it
// never takes the board back to the older week.
void SqliteStorage::FollowOpenPeriod(Connection& conn, int64_t periodId) {
    // A cheap check without the lock, since this runs on each CurrentPeriod call. It is repeated
    // under the lock because another thread may have filled the board while this one waited.
    if (boardDeferred_ || board_->period() >= periodId) return;
    // Under the write lock no score can be committed between the fill and the switch.
    std::lock_guard writers(conn.writeLock());
    if (board_->period() < periodId) FillBoard(conn, periodId);
}

void SqliteStorage::FillBoardNow() {
    // Must be cleared first, as FollowOpenPeriod returns at once while it is set. With no open
    // period the board stays as it is until CurrentPeriod opens one.
    boardDeferred_ = false;
    auto conn = pool_.Acquire();
    if (auto open = FindOpenPeriod(*conn)) FollowOpenPeriod(*conn, open->id);
}

RankPeriod SqliteStorage::CurrentPeriod(int64_t now, const PeriodEnd& endFor,
                                        const RankRewards& rewardsFor) {
    auto conn = pool_.Acquire();
    auto current = FindOpenPeriod(*conn);
    // The end is exclusive: a period ending at 1000 is already over when now is 1000.
    if (!current || current->endsAt <= now) {
        // Another connection may have closed the week meanwhile; decide again under the lock.
        Transaction tx(*conn);
        auto open = FindOpenPeriod(*conn);
        if (!open) {
            auto insert =
                conn->Query("INSERT INTO rank_periods(starts_at, ends_at) VALUES(?1, ?2)");
            insert.Bind(1, now).Bind(2, endFor(now)).Run();
        } else if (open->endsAt <= now) {
            ClosePeriod(*conn, *open, now, endFor, rewardsFor);
        }
        // Read again in the same transaction to learn the id of a period just inserted, or to take
        // the one another connection opened. One of the two exists by now, so dereferencing
        // current below is sound.
        current = FindOpenPeriod(*conn);
        tx.Commit();
    }
    // The board follows the open week: on first use, after a turn, and when another
    // process (the admin's command) turned the week.
    FollowOpenPeriod(*conn, current->id);
    return *current;
}

// Leaves the board on the old period; the next CurrentPeriod call moves it on.
void SqliteStorage::ClosePeriodNow(int64_t now, const PeriodEnd& endFor,
                                   const RankRewards& rewardsFor) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    if (auto open = FindOpenPeriod(*conn)) {
        ClosePeriod(*conn, *open, now, endFor, rewardsFor);
    } else {
        auto insert = conn->Query("INSERT INTO rank_periods(starts_at, ends_at) VALUES(?1, ?2)");
        insert.Bind(1, now).Bind(2, endFor(now)).Run();
    }
    tx.Commit();
}

std::pair<int64_t, int64_t> SqliteStorage::UpsertScore(Connection& conn, int64_t periodId,
                                                       const std::string& userId, int64_t score,
                                                       int64_t now) {
    // The strict comparison keeps the earlier time on a tie: with 500 stored at time 100, another
    // 500 at time 200 changes nothing, so repeating a score does not cost a player their place.
    // 510 at time 200 replaces both values.
    auto upsert = conn.Query(
        "INSERT INTO rank_scores(period_id, user_id, score, reached_at) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(period_id, user_id) DO UPDATE SET score = excluded.score, "
        "reached_at = excluded.reached_at WHERE excluded.score > rank_scores.score");
    upsert.Bind(1, periodId).Bind(2, userId).Bind(3, score).Bind(4, now).Run();
    auto best = conn.Query(
        "SELECT score, reached_at FROM rank_scores WHERE period_id = ?1 AND user_id = ?2");
    best.Bind(1, periodId).Bind(2, userId);
    // The result needs no check, since the upsert has either inserted the row or found it there.
    // Reading back gives the stored best even when the new score was lower.
    best.Step();
    return {best.Int(0), best.Int(1)};
}

int64_t SqliteStorage::SaveScore(int64_t periodId, const std::string& userId, int64_t score,
                                 int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    const auto [result, reachedAt] = UpsertScore(*conn, periodId, userId, score, now);
    tx.Commit();
    // Told only what the database acknowledged, and before the next writer may commit.
    board_->Offer(periodId, userId, result, reachedAt);
    // Comes after the offer, because it judges by the place the player holds once the score is in.
    AfterChangeOf(userId);
    return result;
}

std::vector<RankEntry> SqliteStorage::TopScores(int64_t periodId, int limit) {
    auto conn = pool_.Acquire();
    auto rows = board_->Top(periodId, limit);
    // The board answers for the period it holds; for others the list is read from the table.
    if (!rows) rows = TopRowsFromDatabase(*conn, periodId, limit);
    json ids = json::array();
    for (const auto& row : *rows) ids.push_back(row.userId);
    std::vector<RankEntry> entries(rows->size());
    // One statement for the whole list: the ids go in as one bound JSON array.
    auto q = conn->Query(
        "SELECT j.key, COALESCE(json_extract(u.record, '$.qxNickName'), ''), "
        "  (SELECT group_concat(i.item_no) FROM inventory i "
        "   WHERE i.user_id = j.value AND i.equipped = 1) "
        "FROM json_each(?1) j LEFT JOIN users u ON u.user_id = j.value");
    q.Bind(1, ids.dump());
    while (q.Step()) {
        // For an array, json_each's key is the zero-based index, so details land on the right
        // entry whatever order the rows come in. The left join keeps a player without a users row,
        // with an empty nickname.
        RankEntry& entry = entries.at(static_cast<size_t>(q.Int(0)));
        entry.nickname = q.Text(1);
        entry.equippedItems = SplitItems(q.Text(2));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].rank = static_cast<int>(i) + 1;
        entries[i].userId = (*rows)[i].userId;
        entries[i].score = (*rows)[i].score;
    }
    return entries;
}

uint64_t SqliteStorage::ListedRanksVersion() const {
    return listedRanksVersion_.load();
}

void SqliteStorage::AfterChangeOf(const std::string& userId) {
    const auto place = board_->Place(board_->period(), userId);
    // No answer means the board does not hold the period, so a change is assumed. Rank 0 means the
    // player has no score there and leaves the version alone, as does rank 101 with 100 listed.
    if (!place || (place->rank > 0 && place->rank <= kListedRanks)) ++listedRanksVersion_;
}

std::vector<BoardRow> SqliteStorage::TopRowsFromDatabase(Connection& conn, int64_t periodId,
                                                         int limit) {
    // Same order as in ClosePeriod, so listed ranks agree with the ranks that are paid.
    auto q = conn.Query(
        "SELECT user_id, score, reached_at FROM rank_scores WHERE period_id = ?1 "
        "ORDER BY score DESC, reached_at, user_id LIMIT ?2");
    q.Bind(1, periodId).Bind(2, limit);
    std::vector<BoardRow> rows;
    while (q.Step()) rows.push_back(BoardRow{q.Text(0), q.Int(1), q.Int(2)});
    return rows;
}

// Fills rank, score and user id; nickname and equipped items stay empty.
std::optional<RankEntry> SqliteStorage::OwnEntry(int64_t periodId, const std::string& userId) {
    if (auto place = board_->Place(periodId, userId)) {
        if (place->rank == 0) return std::nullopt;
        RankEntry entry;
        entry.userId = userId;
        entry.rank = place->rank;
        entry.score = place->score;
        return entry;
    }
    // A period the board does not hold (a closed week): count in the database.
    auto conn = pool_.Acquire();
    RankEntry entry;
    entry.userId = userId;
    int64_t reachedAt = 0;
    {
        auto q = conn->Query(
            "SELECT score, reached_at FROM rank_scores WHERE period_id = ?1 AND user_id = ?2");
        q.Bind(1, periodId).Bind(2, userId);
        if (!q.Step()) return std::nullopt;
        entry.score = q.Int(0);
        reachedAt = q.Int(1);
    }
    // Two range counts over the ranking index: better scores, then earlier equal ones.
    auto higher =
        conn->Query("SELECT COUNT(*) FROM rank_scores WHERE period_id = ?1 AND score > ?2");
    higher.Bind(1, periodId).Bind(2, entry.score);
    higher.Step();
    int64_t ahead = higher.Int(0);
    auto tied = conn->Query(
        "SELECT COUNT(*) FROM rank_scores WHERE period_id = ?1 AND score = ?2 "
        "AND (reached_at < ?3 OR (reached_at = ?3 AND user_id < ?4))");
    tied.Bind(1, periodId).Bind(2, entry.score).Bind(3, reachedAt).Bind(4, userId);
    tied.Step();
    ahead += tied.Int(0);
    // With two higher scores and one equal score reached earlier, ahead is 3 and the rank is 4.
    // The tie rules must match the ORDER BY used for lists and rewards.
    entry.rank = static_cast<int>(ahead + 1);
    return entry;
}

}  // namespace qxs::store
