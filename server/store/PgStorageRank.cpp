// The weekly ranking, answered from the database's ranking index.
#include "store/PgStorage.h"
#include "store/RankRows.h"

namespace qxs::store {

// Opens and closes ranking periods, stores each user's best score and answers the top list and a
// user's own place. The open period is the one without closed_at; CurrentPeriod closes it once its
// end has passed, mails the rewards and opens the next in one transaction. Scores are offered to
// the Redis board after the commit, and reads ask the board before the database. Higher score,
// then earlier reached_at, then user id by bytes is the order throughout; the queries must agree
// on it, or rewards and shown ranks would differ.
std::optional<RankPeriod> PgStorage::FindOpenPeriod(PgConnection& conn) {
    auto q = conn.Run(
        "SELECT period_id, starts_at, ends_at FROM rank_periods WHERE closed_at IS NULL "
        "ORDER BY period_id DESC LIMIT 1");
    if (q.Empty()) return std::nullopt;
    return RankPeriod{q.Int(0, 0), q.Int(0, 1), q.Int(0, 2)};
}

void PgStorage::OpenPeriod(PgConnection& conn, int64_t now, const PeriodEnd& endFor) {
    // The period starts at now, not at the previous end, so a long time without calls does not
    // produce a row of empty periods.
    conn.Run("INSERT INTO rank_periods(starts_at, ends_at) VALUES($1, $2)", {now, endFor(now)});
}

void PgStorage::ClosePeriod(PgConnection& conn, const RankPeriod& period, int64_t now,
                            const PeriodEnd& endFor, const RankRewards& rewardsFor) {
    // Closed first: a server racing this one fails here or at its commit and runs again,
    // then finds the new week open.
    conn.Run("UPDATE rank_periods SET closed_at = $2 WHERE period_id = $1", {period.id, now});
    // COLLATE "C" compares ids by bytes, so the last tie-break does not depend on the database's
    // locale.
    auto ranked = conn.Run(
        "SELECT user_id FROM rank_scores WHERE period_id = $1 "
        "ORDER BY score DESC, reached_at, user_id COLLATE \"C\" LIMIT $2",
        {period.id, kRewardedRanks});
    // Rows count from 0 and ranks from 1, so the first row gets rewardsFor(1). With fewer scores
    // than rewarded ranks, the remaining rewards are not sent.
    for (int i = 0; i < ranked.Rows(); ++i)
        for (const auto& mail : rewardsFor(i + 1)) InsertMail(conn, ranked.Text(i, 0), mail, now);
    OpenPeriod(conn, now, endFor);
}

RankPeriod PgStorage::CurrentPeriod(int64_t now, const PeriodEnd& endFor,
                                    const RankRewards& rewardsFor) {
    {
        // The usual case needs just this plain read. The block ends the use of the connection
        // before InTransaction takes one, so a call does not hold two from the pool.
        auto conn = pool_.Acquire();
        auto current = FindOpenPeriod(*conn);
        if (current && current->endsAt > now) return *current;
    }
    return pool_.InTransaction([&](PgConnection& conn) {
        // Looked up again because another server may have closed the week since the first read;
        // then neither branch runs and its new period is returned.
        auto open = FindOpenPeriod(conn);
        if (!open) {
            OpenPeriod(conn, now, endFor);
        } else if (open->endsAt <= now) {
            ClosePeriod(conn, *open, now, endFor, rewardsFor);
        }
        // There is an open period by now, found or just inserted, so the optional can be
        // dereferenced.
        return *FindOpenPeriod(conn);
    });
}

void PgStorage::ClosePeriodNow(int64_t now, const PeriodEnd& endFor,
                               const RankRewards& rewardsFor) {
    pool_.InTransaction([&](PgConnection& conn) {
        // The period's end is not compared with now: an open week is closed and rewarded even when
        // it has time left.
        if (auto open = FindOpenPeriod(conn))
            ClosePeriod(conn, *open, now, endFor, rewardsFor);
        else
            OpenPeriod(conn, now, endFor);
    });
}

BoardRow PgStorage::UpsertScore(PgConnection& conn, int64_t periodId, const std::string& userId,
                                int64_t score, int64_t now) {
    // The comparison is strict, so an equal score keeps its earlier reached_at and with it the
    // better place. With 900 stored at time 10, another 900 at 20 changes nothing, while 950 at 20
    // replaces both values.
    conn.Run(
        "INSERT INTO rank_scores(period_id, user_id, score, reached_at) VALUES($1, $2, $3, $4) "
        "ON CONFLICT(period_id, user_id) DO UPDATE SET score = excluded.score, "
        "reached_at = excluded.reached_at WHERE excluded.score > rank_scores.score",
        {periodId, userId, score, now});
    // Read back separately because an update skipped by its WHERE would return no row, and the
    // caller needs the stored best either way.
    auto stored = conn.Run(
        "SELECT score, reached_at FROM rank_scores WHERE period_id = $1 AND user_id = $2",
        {periodId, userId});
    return BoardRow{userId, stored.Int(0, 0), stored.Int(0, 1)};
}

int64_t PgStorage::SaveScore(int64_t periodId, const std::string& userId, int64_t score,
                             int64_t now) {
    const BoardRow stored = pool_.InTransaction([&](PgConnection& conn) {
        return UpsertScore(conn, periodId, userId, score, now);
    });
    OfferScore(periodId, stored);
    return stored.score;
}

std::vector<RankEntry> PgStorage::TopScores(int64_t periodId, int limit) {
    if (auto fromBoard = BoardTop(periodId, limit)) return *fromBoard;
    auto conn = pool_.Acquire();
    // The limit is applied in the inner query, so nicknames and items are looked up for listed
    // users alone. The join does not promise to keep that order, hence the second ORDER BY. A
    // score without a users row stays listed with an empty nickname.
    auto q = conn->Run(
        "SELECT s.user_id, s.score, COALESCE(u.record::jsonb ->> 'qxNickName', ''), "
        "  (SELECT string_agg(i.item_no::text, ',') FROM inventory i "
        "   WHERE i.user_id = s.user_id AND i.equipped = 1) "
        "FROM (SELECT user_id, score, reached_at FROM rank_scores WHERE period_id = $1 "
        "      ORDER BY score DESC, reached_at, user_id COLLATE \"C\" LIMIT $2) s "
        "LEFT JOIN users u ON u.user_id = s.user_id "
        "ORDER BY s.score DESC, s.reached_at, s.user_id COLLATE \"C\"",
        {periodId, limit});
    std::vector<RankEntry> entries(static_cast<size_t>(q.Rows()));
    for (int i = 0; i < q.Rows(); ++i) {
        RankEntry& entry = entries[static_cast<size_t>(i)];
        entry.rank = i + 1;
        entry.userId = q.Text(i, 0);
        entry.score = q.Int(i, 1);
        entry.nickname = q.Text(i, 2);
        entry.equippedItems = SplitItems(q.Text(i, 3));
    }
    return entries;
}

uint64_t PgStorage::ListedRanksVersion() const {
    if (board_)
        if (auto shared = board_->ListedVersion()) return *shared & ~(1ull << 63);
    return (1ull << 63) | ++listedRanksVersion_;
}

std::optional<RankEntry> PgStorage::OwnEntry(int64_t periodId, const std::string& userId) {
    if (board_) {
        if (auto place = board_->Place(periodId, userId)) {
            // Rank 0 is an answer, not a failure: the user has no score on the board, and the
            // database is not asked.
            if (place->rank == 0) return std::nullopt;
            return RankEntry{place->rank, userId, "", place->score, {}};
        }
        // The board could not answer, so a refill is requested for later calls while this one goes
        // on to the database.
        FillBoard(periodId, false);
    }
    // The rank is 1 plus the two counts. With 900, 800 at time 5 and 800 at time 9, the last user
    // gets 1 + 1 + 1 = 3.
    auto conn = pool_.Acquire();
    // Better scores, then earlier equal ones, counted over the ranking index.
    auto q = conn->Run(
        "SELECT me.score, 1 "
        "  + (SELECT COUNT(*) FROM rank_scores o WHERE o.period_id = $1 AND o.score > me.score) "
        "  + (SELECT COUNT(*) FROM rank_scores o WHERE o.period_id = $1 AND o.score = me.score "
        "     AND (o.reached_at, o.user_id COLLATE \"C\") < (me.reached_at, me.user_id)) "
        "FROM rank_scores me WHERE me.period_id = $1 AND me.user_id = $2",
        {periodId, userId});
    if (q.Empty()) return std::nullopt;
    RankEntry entry;
    entry.userId = userId;
    entry.score = q.Int(0, 0);
    entry.rank = static_cast<int>(q.Int(0, 1));
    return entry;
}

}  // namespace qxs::store
