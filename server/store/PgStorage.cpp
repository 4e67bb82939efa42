// Users, daily rewards, cloud accounts, invitations and settings.
#include "store/PgStorage.h"

#include "store/PgSchema.h"

namespace qxs::store {

// The pool opens all its connections before the body runs, so an unreachable database makes
// construction fail before the schema is touched.
PgStorage::PgStorage(const std::string& url, int connections) : pool_(url, connections) {
    auto conn = pool_.Acquire();
    CreatePgSchema(*conn);
}

bool PgStorage::IsUrl(const std::string& database) {
    // rfind with position 0 can match only at the start, so this is a case-sensitive prefix test.
    return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

std::optional<std::string> PgStorage::ResolveUser(const std::string& id) {
    auto conn = pool_.Acquire();
    // A device link wins over a user of the same id: if device A is linked to user B, A resolves
    // to B even when a user A exists.
    auto q = conn->Run(
        "SELECT COALESCE((SELECT user_id FROM device_links WHERE device_id = $1), "
        "(SELECT user_id FROM users WHERE user_id = $1))",
        {id});
    // The outer SELECT has no FROM and so yields exactly one row; an unknown id shows as NULL in
    // it, not as an empty result.
    if (q.IsNull(0, 0)) return std::nullopt;
    return q.Text(0, 0);
}

std::optional<UserRow> PgStorage::GetUser(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Run(
        "SELECT record, cloud_id, fcm_token, accum_date, last_claim_day, modified "
        "FROM users WHERE user_id = $1",
        {userId});
    if (q.Empty()) return std::nullopt;
    UserRow row;
    row.userId = userId;
    row.record = json::parse(q.Text(0, 0));
    row.cloudId = q.Text(0, 1);
    row.fcmToken = q.Text(0, 2);
    row.daily.accumDate = static_cast<int>(q.Int(0, 3));
    row.daily.lastClaimDay = q.Int(0, 4);
    row.modified = static_cast<int>(q.Int(0, 5));
    return row;
}

bool PgStorage::CreateUser(const std::string& userId, const json& record,
                           const std::vector<InventoryRow>& starterItems, int64_t now) {
    return pool_.InTransaction([&](PgConnection& conn) {
        auto insert = conn.Run(
            "INSERT INTO users(user_id, record, created_at, updated_at) VALUES($1, $2, $3, $3) "
            "ON CONFLICT(user_id) DO NOTHING",
            {userId, record.dump(), now});
        // No row inserted means the id was taken. Leaving here commits an unchanged transaction
        // and keeps the starter items from being added to an existing user.
        if (insert.Changes() == 0) return false;
        for (const auto& item : starterItems) {
            conn.Run(
                "INSERT INTO inventory(user_id, item_no, item_type, got_at, equipped) "
                "VALUES($1, $2, $3, $4, $5)",
                {userId, item.itemNo, item.itemType, now, item.equipped ? 1 : 0});
        }
        return true;
    });
}

bool PgStorage::UpdateUser(const std::string& userId, const json& members, int64_t now) {
    // Read, merge and write share one serializable transaction. When two updates of the same user
    // overlap, one fails and runs again on the record the other left, so neither one's members are
    // lost.
    const bool updated = pool_.InTransaction([&](PgConnection& conn) {
        auto q = conn.Run("SELECT record FROM users WHERE user_id = $1", {userId});
        if (q.Empty()) return false;
        json record = json::parse(q.Text(0, 0));
        // Merges at the top level only: {"a":1,"b":2} with {"b":3,"c":4} becomes
        // {"a":1,"b":3,"c":4}, and a nested object is replaced whole.
        for (const auto& [key, value] : members.items()) record[key] = value;
        conn.Run("UPDATE users SET record = $2, updated_at = $3 WHERE user_id = $1",
                 {userId, record.dump(), now});
        return true;
    });
    // Called after the commit, so it runs once however often the transaction was retried, and not
    // at all when the user is unknown.
    if (updated) AfterChangeOf(userId);
    return updated;
}

void PgStorage::SetPushToken(const std::string& userId, const std::string& token) {
    auto conn = pool_.Acquire();
    conn->Run("UPDATE users SET fcm_token = $2 WHERE user_id = $1", {userId, token});
}

json PgStorage::MissionTimes(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Run("SELECT mission_times FROM users WHERE user_id = $1", {userId});
    // An unknown user reads the same as one with no times stored, whose column defaults to an
    // empty object.
    if (q.Empty()) return json::object();
    return json::parse(q.Text(0, 0));
}

bool PgStorage::UpdateMissionTimes(const std::string& userId, const json& members,
                                   const MissionTimesCheck& allowed) {
    return pool_.InTransaction([&](PgConnection& conn) {
        auto q = conn.Run("SELECT mission_times FROM users WHERE user_id = $1", {userId});
        if (q.Empty()) return false;
        json times = json::parse(q.Text(0, 0));
        // The check sees the times read in this same transaction, so they cannot change between
        // the check and the write. A retry calls it again, so it should have no side effects.
        if (!allowed(times)) return false;
        for (const auto& [key, value] : members.items()) times[key] = value;
        conn.Run("UPDATE users SET mission_times = $2 WHERE user_id = $1", {userId, times.dump()});
        return true;
    });
}

Storage::DailyClaim PgStorage::ClaimDailyReward(const std::string& userId, int64_t today,
                                                const std::function<int(int)>& coinsFor,
                                                const std::function<NewMail(int)>& mailFor,
                                                int64_t now) {
    // The whole claim is one transaction that may run several times, so coinsFor and mailFor must
    // bear being called again.
    return pool_.InTransaction([&](PgConnection& conn) {
        auto q = conn.Run(
            "SELECT accum_date, last_claim_day, record FROM users WHERE user_id = $1", {userId});
        if (q.Empty()) return DailyClaim{};
        daily::State state;
        state.accumDate = static_cast<int>(q.Int(0, 0));
        state.lastClaimDay = q.Int(0, 1);
        json record = json::parse(q.Text(0, 2));
        DailyClaim claim;
        int64_t coins = record.value("qxTicketCnt", int64_t{0});
        auto day = daily::DueDay(state, today);
        // Nothing is due: the answer carries the stored day and the current coins, and no row is
        // written.
        if (!day) {
            claim.day = state.accumDate;
            claim.coins = coins;
            return claim;
        }
        // A day worth coins raises the record; a day worth zero or less sends mail instead. With
        // 100 coins and a reward of 50, the record gets the new total of 150 while CreditCoins is
        // passed the 50 added.
        if (int add = coinsFor(*day); add > 0) {
            coins += add;
            record["qxTicketCnt"] = coins;
            CreditCoins(conn, userId, add, "daily reward day " + std::to_string(*day), now);
        } else {
            InsertMail(conn, userId, mailFor(*day), now);
        }
        // The claim day is stored in the same transaction as the reward, so a failure cannot leave
        // one without the other.
        conn.Run(
            "UPDATE users SET accum_date = $2, last_claim_day = $3, record = $4, updated_at = $5 "
            "WHERE user_id = $1",
            {userId, *day, today, record.dump(), now});
        claim.granted = true;
        claim.day = *day;
        claim.coins = coins;
        return claim;
    });
}

// The lookup ignores case, and the row returned carries the cloud id as it was stored, not as the
// caller spelled it.
std::optional<CloudAccountRow> PgStorage::CloudAccount(const std::string& cloudId) {
    auto conn = pool_.Acquire();
    auto q = conn->Run(
        "SELECT cloud_id, user_id, password_hash FROM cloud_accounts "
        "WHERE lower(cloud_id) = lower($1)",
        {cloudId});
    if (q.Empty()) return std::nullopt;
    return CloudAccountRow{q.Text(0, 0), q.Text(0, 1), q.Text(0, 2)};
}

LinkResult PgStorage::LinkCloudAccount(const std::string& cloudId, const std::string& userId,
                                       const std::string& passwordHash, int64_t now) {
    return pool_.InTransaction([&](PgConnection& conn) {
        auto byId = conn.Run(
            "SELECT user_id FROM cloud_accounts WHERE lower(cloud_id) = lower($1)", {cloudId});
        // An id already held by this same user passes, so linking again is allowed and serves to
        // set a new password.
        if (!byId.Empty() && byId.Text(0, 0) != userId) return LinkResult::IdTaken;
        auto byUser = conn.Run(
            "SELECT lower(cloud_id) = lower($2) FROM cloud_accounts WHERE user_id = $1",
            {userId, cloudId});
        // The query returns a boolean, which Int reads as 1 or 0; 0 means the user's account has a
        // different cloud id.
        if (!byUser.Empty() && byUser.Int(0, 0) == 0) return LinkResult::UserHasOtherId;
        // After the two checks, a conflict on the id can only be with the user's own account, so
        // the insert then just replaces its password hash. The conflict target must repeat the
        // expression of the unique index.
        conn.Run(
            "INSERT INTO cloud_accounts(cloud_id, user_id, password_hash, created_at) "
            "VALUES($1, $2, $3, $4) ON CONFLICT((lower(cloud_id))) DO UPDATE SET password_hash = $3",
            {cloudId, userId, passwordHash, now});
        conn.Run("UPDATE users SET cloud_id = $2 WHERE user_id = $1", {userId, cloudId});
        return LinkResult::Linked;
    });
}

// An unknown cloud id matches no row and is not reported to the caller.
void PgStorage::SetCloudPassword(const std::string& cloudId, const std::string& passwordHash) {
    auto conn = pool_.Acquire();
    conn->Run("UPDATE cloud_accounts SET password_hash = $2 WHERE lower(cloud_id) = lower($1)",
              {cloudId, passwordHash});
}

void PgStorage::RestoreDevice(const std::string& deviceId, const std::string& userId,
                              int64_t now) {
    // A device that already has a link is moved to the new user, as device_id is the primary key.
    // The link and the modified flag are committed together.
    pool_.InTransaction([&](PgConnection& conn) {
        if (deviceId != userId) {
            conn.Run(
                "INSERT INTO device_links(device_id, user_id, linked_at) VALUES($1, $2, $3) "
                "ON CONFLICT(device_id) DO UPDATE SET user_id = $2, linked_at = $3",
                {deviceId, userId, now});
        }
        conn.Run("UPDATE users SET modified = 1 WHERE user_id = $1", {userId});
    });
}

bool PgStorage::AddInvitation(const std::string& inviter, const std::string& invitee,
                              int64_t now) {
    auto conn = pool_.Acquire();
    auto q = conn->Run(
        "INSERT INTO invitations(invitee, inviter, invited_at) VALUES($1, $2, $3) "
        "ON CONFLICT(invitee) DO NOTHING",
        {invitee, inviter, now});
    // The invitee is the primary key, so the first inviter stays and a later invitation changes no
    // row and answers false.
    return q.Changes() > 0;
}

bool PgStorage::ClaimWelcome(const std::string& invitee, int64_t now) {
    auto conn = pool_.Acquire();
    // Test and write are one statement, so of two claims at once only one finds welcomed_at still
    // NULL. A missing invitation also answers false.
    auto q = conn->Run(
        "UPDATE invitations SET welcomed_at = $2 WHERE invitee = $1 AND welcomed_at IS NULL",
        {invitee, now});
    return q.Changes() > 0;
}

// make runs on every call, even when a value is already stored, and its result is then dropped.
std::string PgStorage::Secret(const std::string& name, const std::function<std::string()>& make) {
    auto conn = pool_.Acquire();
    // Two servers starting at once may both make one; the first stored is everyone's.
    conn->Run("INSERT INTO settings(name, value) VALUES($1, $2) ON CONFLICT(name) DO NOTHING",
              {name, make()});
    // Reads the value back instead of returning the one just made, since another server's may have
    // been stored first.
    return conn->Run("SELECT value FROM settings WHERE name = $1", {name}).Text(0, 0);
}

// Acquire reopens a lost connection before the query, so this can succeed right after a database
// restart. It also waits while all connections are lent out.
bool PgStorage::Reachable() {
    try {
        auto conn = pool_.Acquire();
        return conn->Run("SELECT 1").Rows() == 1;
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace qxs::store
