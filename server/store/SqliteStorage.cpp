// Users, daily rewards, cloud accounts, invitations and settings.
#include "store/SqliteStorage.h"

#include <algorithm>
#include <cctype>

#include "store/MemoryRankBoard.h"
#include "store/Schema.h"

namespace qxs::store {

// Keeps users, their daily reward and mission state, cloud accounts, device links, invitations and
// named settings in SQLite. A method borrows a connection from the pool, and one that writes also
// opens a Transaction and calls Commit as its last database step. Where a decision depends on
// stored data, the read sits in the same transaction as the write it leads to. Record changes that
// may show in the ranking call AfterChangeOf, and only once they are committed. The constructor
// creates the schema before any other method can run, and falls back to an in-memory board when it
// is given none.
SqliteStorage::SqliteStorage(const std::string& path, int connections,
                             std::unique_ptr<RankBoard> board)
    : path_(path),
      pool_(path, connections),
      board_(board ? std::move(board) : std::make_unique<MemoryRankBoard>()) {
    auto conn = pool_.Acquire();
    CreateSchema(*conn);
}

// Does nothing once a checkpointer exists, so a second call keeps the first period and frame
// limit. The checkpointer is declared after pool_ in the class and is therefore destroyed before
// the pool whose write lock it was given.
void SqliteStorage::StartWalCheckpoints(std::chrono::milliseconds period, int maxFrames) {
    if (checkpointer_) return;
    checkpointer_ = std::make_unique<WalCheckpointer>(path_, pool_.writeLock(), maxFrames);
    checkpointer_->Start(period);
}

// Uses a temporary checkpointer with its own limit, so it works whether or not the periodic one
// was started.
bool SqliteStorage::CheckpointWalIfLarge(int maxFrames) {
    return WalCheckpointer(path_, pool_.writeLock(), maxFrames).CheckpointIfLarge();
}

// A device link wins over a user row with the same id: if device A is linked to user B, A resolves
// to B even when A is itself a user. Only one link is followed, and an id found in neither table
// gives nullopt.
std::optional<std::string> SqliteStorage::ResolveUser(const std::string& id) {
    auto conn = pool_.Acquire();
    {
        auto link = conn->Query("SELECT user_id FROM device_links WHERE device_id = ?1");
        link.Bind(1, id);
        if (link.Step()) return link.Text(0);
    }
    auto user = conn->Query("SELECT 1 FROM users WHERE user_id = ?1");
    user.Bind(1, id);
    if (user.Step()) return id;
    return std::nullopt;
}

std::optional<UserRow> SqliteStorage::GetUser(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Query(
        "SELECT record, cloud_id, fcm_token, accum_date, last_claim_day, modified "
        "FROM users WHERE user_id = ?1");
    q.Bind(1, userId);
    if (!q.Step()) return std::nullopt;
    UserRow row;
    row.userId = userId;
    row.record = json::parse(q.Text(0));
    row.cloudId = q.Text(1);
    row.fcmToken = q.Text(2);
    row.daily.accumDate = static_cast<int>(q.Int(3));
    row.daily.lastClaimDay = q.Int(4);
    row.modified = static_cast<int>(q.Int(5));
    return row;
}

// The user row and its starter items are committed together, so a new user is not seen without
// them.
bool SqliteStorage::CreateUser(const std::string& userId, const json& record,
                               const std::vector<InventoryRow>& starterItems, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto insert = conn->Query(
        "INSERT INTO users(user_id, record, created_at, updated_at) VALUES(?1, ?2, ?3, ?3) "
        "ON CONFLICT(user_id) DO NOTHING");
    insert.Bind(1, userId).Bind(2, record.dump()).Bind(3, now).Run();
    // The insert skips an existing user_id and then reports zero changes, which is how a repeated
    // sign-up is told from a new one. Returning here keeps the existing record and adds no items.
    if (conn->Changes() == 0) return false;
    for (const auto& item : starterItems) {
        // This insert has no conflict clause, while inventory is unique on user and item, so the
        // starter list must not name an item twice. The items get the sign-up time, whatever time
        // their rows carry.
        auto add = conn->Query(
            "INSERT INTO inventory(user_id, item_no, item_type, got_at, equipped) "
            "VALUES(?1, ?2, ?3, ?4, ?5)");
        add.Bind(1, userId).Bind(2, item.itemNo).Bind(3, item.itemType).Bind(4, now);
        add.Bind(5, item.equipped ? 1 : 0).Run();
    }
    tx.Commit();
    return true;
}

// Merges at the top level only: a stored {"a":1,"b":2} updated with {"b":3} becomes {"a":1,"b":3}.
// A nested object is replaced whole, and a null is stored as a value rather than removing its key.
// An unknown user gives false.
bool SqliteStorage::UpdateUser(const std::string& userId, const json& members, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    json record;
    {
        auto q = conn->Query("SELECT record FROM users WHERE user_id = ?1");
        q.Bind(1, userId);
        if (!q.Step()) return false;
        record = json::parse(q.Text(0));
    }
    for (const auto& [key, value] : members.items()) record[key] = value;
    auto update = conn->Query("UPDATE users SET record = ?2, updated_at = ?3 WHERE user_id = ?1");
    update.Bind(1, userId).Bind(2, record.dump()).Bind(3, now).Run();
    tx.Commit();
    AfterChangeOf(userId);
    return true;
}

// An unknown user matches no row, and the caller is not told.
void SqliteStorage::SetPushToken(const std::string& userId, const std::string& token) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q = conn->Query("UPDATE users SET fcm_token = ?2 WHERE user_id = ?1");
    q.Bind(1, userId).Bind(2, token).Run();
    tx.Commit();
}

json SqliteStorage::MissionTimes(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Query("SELECT mission_times FROM users WHERE user_id = ?1");
    q.Bind(1, userId);
    if (!q.Step()) return json::object();
    return json::parse(q.Text(0));
}

// False means either an unknown user or a refusal by the check, and nothing is written in both
// cases. The user's record stays as it is, so the listed ranks' version is not moved on.
bool SqliteStorage::UpdateMissionTimes(const std::string& userId, const json& members,
                                       const MissionTimesCheck& allowed) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    json times = json::object();
    {
        auto q = conn->Query("SELECT mission_times FROM users WHERE user_id = ?1");
        q.Bind(1, userId);
        if (!q.Step()) return false;
        times = json::parse(q.Text(0));
    }
    // The check sees the stored times before the merge, in the transaction that writes them, so
    // its answer still holds when the new values are saved.
    if (!allowed(times)) return false;
    for (const auto& [key, value] : members.items()) times[key] = value;
    auto update = conn->Query("UPDATE users SET mission_times = ?2 WHERE user_id = ?1");
    update.Bind(1, userId).Bind(2, times.dump()).Run();
    tx.Commit();
    return true;
}

// Pays at most one reward per due day. The claim date, the record and the coins or mail are
// committed as one, so a reward cannot be paid without its day being marked as claimed. An unknown
// user gets a default DailyClaim.
Storage::DailyClaim SqliteStorage::ClaimDailyReward(const std::string& userId, int64_t today,
                                                    const std::function<int(int)>& coinsFor,
                                                    const std::function<NewMail(int)>& mailFor,
                                                    int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    daily::State state;
    json record;
    {
        auto q =
            conn->Query("SELECT accum_date, last_claim_day, record FROM users WHERE user_id = ?1");
        q.Bind(1, userId);
        if (!q.Step()) return {};
        state.accumDate = static_cast<int>(q.Int(0));
        state.lastClaimDay = q.Int(1);
        record = json::parse(q.Text(2));
    }
    DailyClaim claim;
    // A record without this member counts as zero coins.
    int64_t coins = record.value("qxTicketCnt", int64_t{0});
    auto day = daily::DueDay(state, today);
    // With no reward due, the answer repeats the stored day and the unchanged coin count, and
    // nothing is written.
    if (!day) {
        claim.day = state.accumDate;
        claim.coins = coins;
        return claim;
    }
    // A day pays either coins or mail: mailFor is asked only when coinsFor gives zero or less.
    // Coins go to two places, the count in the record and the verified account. With 40 in the
    // record and a reward of 10, the record and the answer say 50, while the account is credited
    // with 10.
    if (int add = coinsFor(*day); add > 0) {
        coins += add;
        record["qxTicketCnt"] = coins;
        CreditCoins(*conn, userId, add, "daily reward day " + std::to_string(*day), now);
    } else {
        InsertMail(*conn, userId, mailFor(*day), now);
    }
    auto update = conn->Query(
        "UPDATE users SET accum_date = ?2, last_claim_day = ?3, record = ?4, updated_at = ?5 "
        "WHERE user_id = ?1");
    // Storing today as the last claim day is what DueDay looks at on the next call.
    update.Bind(1, userId).Bind(2, *day).Bind(3, today).Bind(4, record.dump()).Bind(5, now).Run();
    tx.Commit();
    AfterChangeOf(userId);
    claim.granted = true;
    claim.day = *day;
    claim.coins = coins;
    return claim;
}

std::optional<CloudAccountRow> SqliteStorage::CloudAccount(const std::string& cloudId) {
    auto conn = pool_.Acquire();
    auto q = conn->Query(
        "SELECT cloud_id, user_id, password_hash FROM cloud_accounts WHERE cloud_id = ?1");
    q.Bind(1, cloudId);
    if (!q.Step()) return std::nullopt;
    return CloudAccountRow{q.Text(0), q.Text(1), q.Text(2)};
}

// Links an unused id to a user without one, or renews the password hash when the two are already
// linked to each other. Both checks run before the first write, so a refusal changes nothing.
LinkResult SqliteStorage::LinkCloudAccount(const std::string& cloudId, const std::string& userId,
                                           const std::string& passwordHash, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    {
        auto byId = conn->Query("SELECT user_id FROM cloud_accounts WHERE cloud_id = ?1");
        byId.Bind(1, cloudId);
        // A row that belongs to this same user passes, which lets a repeated link reach the upsert
        // below.
        if (byId.Step() && byId.Text(0) != userId) return LinkResult::IdTaken;
    }
    {
        auto byUser = conn->Query("SELECT cloud_id FROM cloud_accounts WHERE user_id = ?1");
        byUser.Bind(1, userId);
        if (byUser.Step()) {
            std::string linked = byUser.Text(0);
            // The id compares without case, as the table does.
            if (linked.size() != cloudId.size() ||
                !std::equal(linked.begin(), linked.end(), cloudId.begin(), [](char a, char b) {
                    // The cast is needed because std::tolower is undefined for negative values,
                    // which a plain char can hold for bytes outside ASCII.
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                return LinkResult::UserHasOtherId;
            }
        }
    }
    auto upsert = conn->Query(
        "INSERT INTO cloud_accounts(cloud_id, user_id, password_hash, created_at) "
        "VALUES(?1, ?2, ?3, ?4) ON CONFLICT(cloud_id) DO UPDATE SET password_hash = ?3");
    upsert.Bind(1, cloudId).Bind(2, userId).Bind(3, passwordHash).Bind(4, now).Run();
    // The users row carries its own copy of the id, which GetUser reads, so both tables must
    // change in one transaction.
    auto user = conn->Query("UPDATE users SET cloud_id = ?2 WHERE user_id = ?1");
    user.Bind(1, userId).Bind(2, cloudId).Run();
    tx.Commit();
    return LinkResult::Linked;
}

// Changes an existing account only; an unknown id matches no row and goes unreported.
void SqliteStorage::SetCloudPassword(const std::string& cloudId, const std::string& passwordHash) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q = conn->Query("UPDATE cloud_accounts SET password_hash = ?2 WHERE cloud_id = ?1");
    q.Bind(1, cloudId).Bind(2, passwordHash).Run();
    tx.Commit();
}

// A device has one link at most, so restoring another user on it replaces the earlier link, and
// ResolveUser follows the latest. The modified mark is set on the restored user and comes back
// through GetUser.
void SqliteStorage::RestoreDevice(const std::string& deviceId, const std::string& userId,
                                  int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    if (deviceId != userId) {
        auto link = conn->Query(
            "INSERT INTO device_links(device_id, user_id, linked_at) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(device_id) DO UPDATE SET user_id = ?2, linked_at = ?3");
        link.Bind(1, deviceId).Bind(2, userId).Bind(3, now).Run();
    }
    auto mark = conn->Query("UPDATE users SET modified = 1 WHERE user_id = ?1");
    mark.Bind(1, userId).Run();
    tx.Commit();
}

// The invitee is the unique key, so the first inviter stands and later invitations of the same
// person return false.
bool SqliteStorage::AddInvitation(const std::string& inviter, const std::string& invitee,
                                  int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q = conn->Query(
        "INSERT INTO invitations(invitee, inviter, invited_at) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(invitee) DO NOTHING");
    q.Bind(1, invitee).Bind(2, inviter).Bind(3, now).Run();
    // The count belongs to the connection's latest change, so it is read right after the insert.
    const auto result = conn->Changes() > 0;
    tx.Commit();
    return result;
}

// The NULL test in the update makes the welcome a one-time claim: the first call stamps the time
// and gets true. A repeated call and an invitee without an invitation both get false.
bool SqliteStorage::ClaimWelcome(const std::string& invitee, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q = conn->Query(
        "UPDATE invitations SET welcomed_at = ?2 WHERE invitee = ?1 AND welcomed_at IS NULL");
    q.Bind(1, invitee).Bind(2, now).Run();
    const auto result = conn->Changes() > 0;
    tx.Commit();
    return result;
}

// The value is made once per name and then read back on later calls. Lookup and insert share a
// transaction, and make runs while it is open; if make throws, no value is stored.
std::string SqliteStorage::Secret(const std::string& name,
                                  const std::function<std::string()>& make) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    {
        auto q = conn->Query("SELECT value FROM settings WHERE name = ?1");
        q.Bind(1, name);
        if (q.Step()) return q.Text(0);
    }
    std::string value = make();
    auto insert = conn->Query("INSERT INTO settings(name, value) VALUES(?1, ?2)");
    insert.Bind(1, name).Bind(2, value).Run();
    tx.Commit();
    return value;
}

// Acquiring the connection is inside the try as well, so a DatabaseError from there also counts as
// unreachable. Other exceptions pass through.
bool SqliteStorage::Reachable() {
    try {
        auto conn = pool_.Acquire();
        auto q = conn->Query("SELECT 1");
        return q.Step();
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace qxs::store
