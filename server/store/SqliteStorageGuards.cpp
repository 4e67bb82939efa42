// What guards the users' data: attempt counts and device secrets.
#include <algorithm>

#include "store/SqliteStorage.h"

namespace qxs::store {
namespace {

// Counts attempts per key and keeps one secret hash per device. ClaimAttempt reads the counts,
// lets each claim's rule decide, and stores the new counts in the same transaction; ForgiveAttempt
// takes attempts back. The waiting times come from the rules, while this code keeps only a count
// and a last time for each key.
AttemptCount ReadCount(Connection& conn, const std::string& key) {
    auto q = conn.Query("SELECT attempts, last_at FROM attempts WHERE key = ?1");
    q.Bind(1, key);
    if (!q.Step()) return {};
    return {static_cast<int>(q.Int(0)), q.Int(1)};
}

}  // namespace

// Zero means the attempt may go ahead and has been counted; a positive answer is the wait.
int64_t SqliteStorage::ClaimAttempt(const std::vector<AttemptClaim>& claims, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    int64_t wait = 0;
    std::vector<AttemptCount> counts;
    for (const auto& claim : claims) {
        counts.push_back(ReadCount(*conn, claim.key));
        // The longest wait decides for all claims together: with waits of 0 and 30 the answer is
        // 30, and neither key is counted.
        wait = std::max(wait, claim.rule.WaitFor(counts.back(), now));
    }
    if (wait > 0) return wait;
    for (size_t i = 0; i < claims.size(); ++i) {
        // counts[i] belongs to claims[i]. The keys should differ, since two claims on one key
        // would start from the same count and the later write would stand.
        const AttemptCount next = claims[i].rule.After(counts[i], now);
        auto q = conn->Query(
            "INSERT INTO attempts(key, attempts, last_at) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET attempts = ?2, last_at = ?3");
        q.Bind(1, claims[i].key).Bind(2, next.attempts).Bind(3, next.lastAt).Run();
    }
    tx.Commit();
    return 0;
}

// Taking back one attempt keeps the last time and stops at zero; forgiving all removes the row, so
// the key starts afresh.
void SqliteStorage::ForgiveAttempt(const std::string& key, bool all) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    if (all) {
        auto q = conn->Query("DELETE FROM attempts WHERE key = ?1");
        q.Bind(1, key).Run();
    } else {
        auto q = conn->Query(
            "UPDATE attempts SET attempts = attempts - 1 WHERE key = ?1 AND attempts > 0");
        q.Bind(1, key).Run();
    }
    tx.Commit();
}

// A new secret replaces the device's old one, whose hash then no longer finds the device.
void SqliteStorage::SetDeviceSecret(const std::string& deviceId, const std::string& secretHash,
                                    int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q = conn->Query(
        "INSERT INTO device_secrets(device_id, secret_hash, issued_at) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(device_id) DO UPDATE SET secret_hash = ?2, issued_at = ?3");
    q.Bind(1, deviceId).Bind(2, secretHash).Bind(3, now).Run();
    tx.Commit();
}

// The hash is matched by equality, so the caller must compute it the same way each time, without a
// random salt.
std::optional<std::string> SqliteStorage::DeviceOfSecret(const std::string& secretHash) {
    auto conn = pool_.Acquire();
    auto q = conn->Query("SELECT device_id FROM device_secrets WHERE secret_hash = ?1");
    q.Bind(1, secretHash);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

bool SqliteStorage::HasDeviceSecret(const std::string& deviceId) {
    auto conn = pool_.Acquire();
    auto q = conn->Query("SELECT 1 FROM device_secrets WHERE device_id = ?1");
    q.Bind(1, deviceId);
    return q.Step();
}

}  // namespace qxs::store
