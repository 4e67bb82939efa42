// Verified games and the coins the server can account for.
#include "store/SqliteStorage.h"

namespace qxs::store {

// Records games from start to finish and books the coins and scores that accepted ones earn.
// StartGame hands out the number by which Game and EndGame find the row again, and EndGame closes
// it once, with coins and ranking score in the same transaction. CreditCoins and CoinBalance work
// on the caller's connection, so daily rewards and coupons can use them inside their own
// transactions. The ranking board is told of a score only after the commit.
void SqliteStorage::CreditCoins(Connection& conn, const std::string& userId, int64_t delta,
                                const std::string& reason, int64_t now) {
    // A spend only ever meets an existing account (the caller checked the balance); the
    // balance's CHECK refuses an overdraft either way.
    auto account = conn.Query(
        delta >= 0 ? "INSERT INTO coin_accounts(user_id, balance) VALUES(?1, ?2) "
                     "ON CONFLICT(user_id) DO UPDATE SET balance = balance + excluded.balance"
                   : "UPDATE coin_accounts SET balance = balance + ?2 WHERE user_id = ?1");
    // A spend passes a negative delta, which is added like a credit: -30 on a balance of 100
    // leaves 70.
    account.Bind(1, userId).Bind(2, delta).Run();
    auto entry =
        conn.Query("INSERT INTO coin_ledger(user_id, delta, reason, at) VALUES(?1, ?2, ?3, ?4)");
    entry.Bind(1, userId).Bind(2, delta).Bind(3, reason).Bind(4, now).Run();
}

// A user without an account row has a balance of zero.
int64_t SqliteStorage::CoinBalance(Connection& conn, const std::string& userId) {
    auto q = conn.Query("SELECT balance FROM coin_accounts WHERE user_id = ?1");
    q.Bind(1, userId);
    return q.Step() ? q.Int(0) : 0;
}

int64_t SqliteStorage::VerifiedCoins(const std::string& userId) {
    auto conn = pool_.Acquire();
    return CoinBalance(*conn, userId);
}

int64_t SqliteStorage::StartGame(const std::string& userId, uint64_t seed, int level, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q =
        conn->Query("INSERT INTO games(user_id, seed, level, started_at) VALUES(?1, ?2, ?3, ?4)");
    // SQLite integers are signed: the seed's 64 bits are kept as they are.
    q.Bind(1, userId).Bind(2, static_cast<int64_t>(seed)).Bind(3, level).Bind(4, now).Run();
    // The id belongs to this connection's latest insert, so it must be read before the connection
    // goes back to the pool.
    const int64_t gameNo = conn->LastInsertId();
    tx.Commit();
    return gameNo;
}

// Another user's game gives nullopt, just as an unknown number does.
std::optional<GameRow> SqliteStorage::Game(const std::string& userId, int64_t gameNo) {
    auto conn = pool_.Acquire();
    auto q = conn->Query(
        "SELECT seed, level, started_at, ended_at IS NOT NULL FROM games "
        "WHERE game_no = ?1 AND user_id = ?2");
    q.Bind(1, gameNo).Bind(2, userId);
    if (!q.Step()) return std::nullopt;
    GameRow row;
    row.gameNo = gameNo;
    row.userId = userId;
    // Reverses the cast in StartGame: a seed with all 64 bits set is stored as -1 and comes back
    // unchanged.
    row.seed = static_cast<uint64_t>(q.Int(0));
    row.level = static_cast<int>(q.Int(1));
    row.startedAt = q.Int(2);
    row.ended = q.Int(3) != 0;
    return row;
}

EndGameResult SqliteStorage::EndGame(const std::string& userId, int64_t gameNo,
                                     const GameOutcome& outcome, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    // The ended_at test lets only the first call through, so a repeated report cannot credit coins
    // twice. A refused outcome is also stored with its verdict and closes the game, but earns
    // nothing.
    auto end = conn->Query(
        "UPDATE games SET ended_at = ?3, accepted = ?4, verdict = ?5, score = ?6, coins = ?7 "
        "WHERE game_no = ?1 AND user_id = ?2 AND ended_at IS NULL");
    end.Bind(1, gameNo).Bind(2, userId).Bind(3, now).Bind(4, outcome.accepted ? 1 : 0);
    end.Bind(5, outcome.reason).Bind(6, outcome.score).Bind(7, outcome.coins).Run();
    if (conn->Changes() == 0) {
        auto known = conn->Query("SELECT 1 FROM games WHERE game_no = ?1 AND user_id = ?2");
        known.Bind(1, gameNo).Bind(2, userId);
        return known.Step() ? EndGameResult::AlreadyEnded : EndGameResult::NotFound;
    }
    std::optional<std::pair<int64_t, int64_t>> best;
    if (outcome.accepted) {
        if (outcome.coins > 0)
            CreditCoins(*conn, userId, outcome.coins, "game " + std::to_string(gameNo), now);
        // A period of zero or less means the game does not count for a ranking.
        if (outcome.rankPeriod > 0)
            best = UpsertScore(*conn, outcome.rankPeriod, userId, outcome.score, now);
    }
    tx.Commit();
    if (best) {
        // The board gets the best score and its time, not this game's: after a 700 against a
        // stored 900, it is offered 900 with the older time. Waiting for the commit keeps scores
        // that were never stored off the board.
        board_->Offer(outcome.rankPeriod, userId, best->first, best->second);
        // A score that enters the listed ranks makes the cached top list old.
        AfterChangeOf(userId);
    }
    return EndGameResult::Recorded;
}

}  // namespace qxs::store
