// Mail and what receiving it grants on the server's side.
#include "store/SqliteStorage.h"

namespace qxs::store {
namespace {

// Column positions are fixed: a query passed here must select mail_no, item_no, item_cnt, title,
// received, expires_at in that order.
MailRow ReadMail(const Statement& q) {
    MailRow row;
    row.mailNo = q.Int(0);
    row.itemNo = static_cast<int>(q.Int(1));
    row.count = static_cast<int>(q.Int(2));
    row.title = q.Text(3);
    row.received = q.Int(4) != 0;
    row.expiresAt = q.Int(5);
    return row;
}

}  // namespace

// Runs on the caller's connection and opens no transaction, so ClosePeriod can send its rewards
// inside its own. The received column is not listed, so it takes the table's default.
void SqliteStorage::InsertMail(Connection& conn, const std::string& userId, const NewMail& mail,
                               int64_t now) {
    auto q = conn.Query(
        "INSERT INTO mail(user_id, item_no, item_cnt, title, expires_at, created_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    q.Bind(1, userId).Bind(2, mail.itemNo).Bind(3, mail.count).Bind(4, mail.title);
    q.Bind(5, mail.expiresAt).Bind(6, now).Run();
}

// Must run inside the transaction that marks the mail received, so that the mark and the grant are
// committed together. A ClientSide grant matches no branch and writes nothing here.
void SqliteStorage::ApplyGrant(Connection& conn, const std::string& userId, const MailRow& mail,
                               int64_t now, const GrantFor& grantFor) {
    Grant grant = grantFor(mail.itemNo);
    if (grant.kind == Grant::Kind::Inventory) {
        InsertItem(conn, userId, mail.itemNo, grant.itemType, now);
    } else if (grant.kind == Grant::Kind::Coupon) {
        // The unit count plays no part for items and coupons: a mail with count 3 still makes one
        // InsertItem or InsertCoupon call.
        InsertCoupon(conn, userId, grant.coupon);
    } else if (grant.kind == Grant::Kind::Coins && mail.count > 0) {
        // Widened to 64 bits before multiplying, so a large count cannot overflow int. A count of
        // 3 at 50 coins per unit credits 150; a count of zero or less credits nothing, though the
        // mail still ends as received.
        CreditCoins(conn, userId, int64_t{mail.count} * grant.coinsPerUnit,
                    "mail " + std::to_string(mail.mailNo), now);
    }
}

std::vector<MailRow> SqliteStorage::Mail(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Query(
        "SELECT mail_no, item_no, item_cnt, title, received, expires_at FROM mail "
        "WHERE user_id = ?1 ORDER BY mail_no");
    q.Bind(1, userId);
    std::vector<MailRow> rows;
    while (q.Step()) rows.push_back(ReadMail(q));
    return rows;
}

void SqliteStorage::SendMail(const std::string& userId, const NewMail& mail, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    InsertMail(*conn, userId, mail, now);
    tx.Commit();
}

int64_t SqliteStorage::SendMailToAll(const NewMail& mail, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    // A single INSERT ... SELECT makes one row per user, so the mail reaches the whole users table
    // or nobody. With no users it inserts nothing and the answer is 0.
    auto q = conn->Query(
        "INSERT INTO mail(user_id, item_no, item_cnt, title, expires_at, created_at) "
        "SELECT user_id, ?1, ?2, ?3, ?4, ?5 FROM users");
    q.Bind(1, mail.itemNo).Bind(2, mail.count).Bind(3, mail.title).Bind(4, mail.expiresAt);
    q.Bind(5, now).Run();
    // SQLite reports the rows of the latest data change on this connection, so this must be read
    // before another statement writes.
    const auto result = conn->Changes();
    tx.Commit();
    return result;
}

MailResult SqliteStorage::ReceiveMail(const std::string& userId, int64_t mailNo, int64_t now,
                                      const GrantFor& grantFor) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    MailRow mail;
    {
        auto q = conn->Query(
            "SELECT mail_no, item_no, item_cnt, title, received, expires_at FROM mail "
            "WHERE mail_no = ?1 AND user_id = ?2");
        q.Bind(1, mailNo).Bind(2, userId);
        // The user is part of the lookup, so another user's mail number answers NotFound just like
        // one that does not exist. The refusals here and below return before any write.
        if (!q.Step()) return MailResult::NotFound;
        mail = ReadMail(q);
    }
    if (mail.received) return MailResult::AlreadyReceived;
    // The expiry second itself is too late: with expiresAt 1000, a receipt at 999 succeeds and one
    // at 1000 is refused. ReceiveAllMail's expires_at > now draws the same line.
    if (now >= mail.expiresAt) return MailResult::Expired;
    auto mark = conn->Query("UPDATE mail SET received = 1 WHERE mail_no = ?1");
    mark.Bind(1, mailNo).Run();
    ApplyGrant(*conn, userId, mail, now, grantFor);
    tx.Commit();
    return MailResult::Received;
}

std::vector<MailRow> SqliteStorage::ReceiveAllMail(const std::string& userId, int64_t now,
                                                   const GrantFor& grantFor) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    // The due mail is copied out before the first update, because the loop below changes the
    // received column this select filters on.
    std::vector<MailRow> due;
    {
        auto q = conn->Query(
            "SELECT mail_no, item_no, item_cnt, title, received, expires_at FROM mail "
            "WHERE user_id = ?1 AND received = 0 AND expires_at > ?2 ORDER BY mail_no");
        q.Bind(1, userId).Bind(2, now);
        while (q.Step()) due.push_back(ReadMail(q));
    }
    for (auto& mail : due) {
        auto mark = conn->Query("UPDATE mail SET received = 1 WHERE mail_no = ?1");
        mark.Bind(1, mail.mailNo).Run();
        ApplyGrant(*conn, userId, mail, now, grantFor);
        // The rows were read while still unreceived; the returned copies are brought in line with
        // the database.
        mail.received = true;
    }
    tx.Commit();
    return due;
}

// Deletes whether or not the mail was received or has expired. False means no row matched, as on a
// second delete or another user's mail.
bool SqliteStorage::DeleteMail(const std::string& userId, int64_t mailNo) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    auto q = conn->Query("DELETE FROM mail WHERE mail_no = ?1 AND user_id = ?2");
    q.Bind(1, mailNo).Bind(2, userId).Run();
    const auto result = conn->Changes() > 0;
    tx.Commit();
    return result;
}

}  // namespace qxs::store
