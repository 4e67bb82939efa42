// Verified games, the coins the server can account for, attempt counts and device secrets.
#include <algorithm>

#include "store/PgStorage.h"

namespace qxs::store {

// Records finished games and keeps the coin accounts, attempt counts and device secrets in the
// database. A game row is inserted at the start and ended once by EndGame, which in the same
// transaction credits the coins and stores the ranking score, and offers the score to the board
// after the commit. Coin changes go through CreditCoins, which moves the balance and writes a
// ledger row as two statements, so a caller that needs them in step must run it inside a
// transaction. Attempt claims go to Redis first when it is in use, and to the database when it
// gives no answer.
void PgStorage::CreditCoins(PgConnection& conn, const std::string& userId, int64_t delta,
                            const std::string& reason, int64_t now) {
    // A spend only ever meets an existing account (the caller checked the balance); the
    // balance's CHECK refuses an overdraft either way.
    if (delta >= 0) {
        // The first credit creates the account with delta as its balance; a later one adds to it,
        // so 30 on top of 50 gives 80.
        conn.Run(
            "INSERT INTO coin_accounts(user_id, balance) VALUES($1, $2) ON CONFLICT(user_id) "
            "DO UPDATE SET balance = coin_accounts.balance + excluded.balance",
            {userId, delta});
    } else {
        // delta is negative here, so adding it subtracts: a balance of 100 with -40 becomes 60.
        conn.Run("UPDATE coin_accounts SET balance = balance + $2 WHERE user_id = $1",
                 {userId, delta});
    }
    // The ledger row carries the same signed delta as the balance change, and a rollback by the
    // caller takes both away.
    conn.Run("INSERT INTO coin_ledger(user_id, delta, reason, at) VALUES($1, $2, $3, $4)",
             {userId, delta, reason, now});
}

int64_t PgStorage::CoinBalance(PgConnection& conn, const std::string& userId) {
    auto q = conn.Run("SELECT balance FROM coin_accounts WHERE user_id = $1", {userId});
    return q.Empty() ? 0 : q.Int(0, 0);
}

int64_t PgStorage::VerifiedCoins(const std::string& userId) {
    auto conn = pool_.Acquire();
    return CoinBalance(*conn, userId);
}

int64_t PgStorage::StartGame(const std::string& userId, uint64_t seed, int level, int64_t now) {
    auto conn = pool_.Acquire();
    // BIGINT is signed: the seed's 64 bits are kept as they are.
    return conn
        ->Run("INSERT INTO games(user_id, seed, level, started_at) VALUES($1, $2, $3, $4) "
              "RETURNING game_no",
              {userId, static_cast<int64_t>(seed), level, now})
        .Int(0, 0);
}

std::optional<GameRow> PgStorage::Game(const std::string& userId, int64_t gameNo) {
    auto conn = pool_.Acquire();
    auto q = conn->Run(
        "SELECT seed, level, started_at, ended_at IS NOT NULL FROM games "
        "WHERE game_no = $1 AND user_id = $2",
        {gameNo, userId});
    if (q.Empty()) return std::nullopt;
    GameRow row;
    row.gameNo = gameNo;
    row.userId = userId;
    // Reverses the cast in StartGame: a seed of 2^64-1 is stored as -1 and comes back as 2^64-1.
    row.seed = static_cast<uint64_t>(q.Int(0, 0));
    row.level = static_cast<int>(q.Int(0, 1));
    row.startedAt = q.Int(0, 2);
    row.ended = q.Int(0, 3) != 0;
    return row;
}

EndGameResult PgStorage::EndGame(const std::string& userId, int64_t gameNo,
                                 const GameOutcome& outcome, int64_t now) {
    // Kept outside the transaction because the board is told after the commit. The transaction may
    // run more than once, so each run clears what an earlier, failed one left here.
    std::optional<BoardRow> ranked;
    const EndGameResult result = pool_.InTransaction([&](PgConnection& conn) {
        ranked.reset();
        // The ended_at IS NULL condition makes this update the guard: a second report of the same
        // game changes no row, so its coins and score are not counted twice.
        auto end = conn.Run(
            "UPDATE games SET ended_at = $3, accepted = $4, verdict = $5, score = $6, coins = $7 "
            "WHERE game_no = $1 AND user_id = $2 AND ended_at IS NULL",
            {gameNo, userId, now, outcome.accepted ? 1 : 0, outcome.reason, outcome.score,
             outcome.coins});
        // No changed row has two causes, and the extra lookup tells them apart: a game unknown for
        // this user, or one that has already ended.
        if (end.Changes() == 0) {
            auto known =
                conn.Run("SELECT 1 FROM games WHERE game_no = $1 AND user_id = $2", {gameNo, userId});
            return known.Empty() ? EndGameResult::NotFound : EndGameResult::AlreadyEnded;
        }
        // A refused game is ended too, with its verdict, so it cannot be reported again; it just
        // earns no coins and no ranking score.
        if (outcome.accepted) {
            if (outcome.coins > 0)
                CreditCoins(conn, userId, outcome.coins, "game " + std::to_string(gameNo), now);
            if (outcome.rankPeriod > 0)
                ranked = UpsertScore(conn, outcome.rankPeriod, userId, outcome.score, now);
        }
        return EndGameResult::Recorded;
    });
    if (ranked) OfferScore(outcome.rankPeriod, *ranked);
    return result;
}

int64_t PgStorage::ClaimAttempt(const std::vector<AttemptClaim>& claims, int64_t now) {
    // Any wait that Redis answers is final, including 0. The database counts the claim when the
    // answer is empty.
    if (redisAttempts_)
        if (auto wait = redisAttempts_->Claim(claims, now)) return *wait;
    return pool_.InTransaction([&](PgConnection& conn) -> int64_t {
        int64_t wait = 0;
        // All claims are checked before one is counted, so a claim refused for one key does not
        // use up attempts on the others. With waits of 0 and 30 the answer is 30 and nothing is
        // written. counts[i] belongs to claims[i].
        std::vector<AttemptCount> counts;
        for (const auto& claim : claims) {
            auto q = conn.Run("SELECT attempts, last_at FROM attempts WHERE key = $1", {claim.key});
            counts.push_back(q.Empty() ? AttemptCount{}
                                       : AttemptCount{static_cast<int>(q.Int(0, 0)), q.Int(0, 1)});
            wait = std::max(wait, claim.rule.WaitFor(counts.back(), now));
        }
        if (wait > 0) return wait;
        for (size_t i = 0; i < claims.size(); ++i) {
            const AttemptCount next = claims[i].rule.After(counts[i], now);
            conn.Run(
                "INSERT INTO attempts(key, attempts, last_at) VALUES($1, $2, $3) "
                "ON CONFLICT(key) DO UPDATE SET attempts = $2, last_at = $3",
                {claims[i].key, next.attempts, next.lastAt});
        }
        return 0;
    });
}

void PgStorage::ForgiveAttempt(const std::string& key, bool all) {
    // A claim that Redis did not take was counted in the database: both forgive.
    if (redisAttempts_) redisAttempts_->Forgive(key, all);
    auto conn = pool_.Acquire();
    // With all set the key starts afresh. Otherwise one attempt is taken back, never going below
    // zero, and last_at stays as it was.
    if (all)
        conn->Run("DELETE FROM attempts WHERE key = $1", {key});
    else
        conn->Run("UPDATE attempts SET attempts = attempts - 1 WHERE key = $1 AND attempts > 0",
                  {key});
}

void PgStorage::SetDeviceSecret(const std::string& deviceId, const std::string& secretHash,
                                int64_t now) {
    auto conn = pool_.Acquire();
    // A device has one row, so a new secret replaces the old hash, and DeviceOfSecret no longer
    // finds the device by the old one.
    conn->Run(
        "INSERT INTO device_secrets(device_id, secret_hash, issued_at) VALUES($1, $2, $3) "
        "ON CONFLICT(device_id) DO UPDATE SET secret_hash = $2, issued_at = $3",
        {deviceId, secretHash, now});
}

std::optional<std::string> PgStorage::DeviceOfSecret(const std::string& secretHash) {
    auto conn = pool_.Acquire();
    auto q = conn->Run("SELECT device_id FROM device_secrets WHERE secret_hash = $1", {secretHash});
    if (q.Empty()) return std::nullopt;
    return q.Text(0, 0);
}

bool PgStorage::HasDeviceSecret(const std::string& deviceId) {
    auto conn = pool_.Acquire();
    return !conn->Run("SELECT 1 FROM device_secrets WHERE device_id = $1", {deviceId}).Empty();
}

}  // namespace qxs::store
