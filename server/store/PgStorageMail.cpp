// Mail and what receiving it grants on the server's side; inventory and shop coupons.
#include "game/CouponCode.h"
#include "store/PgStorage.h"

namespace qxs::store {
namespace {


// Keeps players' mail, inventory and coupons, and turns received mail into what it grants.
// ReceiveMail and ReceiveAllMail mark a mail as received and hand it to ApplyGrant in one
// transaction, so the mark and the grant are committed together or not at all. ApplyGrant passes
// the work to the item, coupon or coin helper, which are shared with AddItem and IssueCoupon.
// These helpers work on the caller's connection and open no transaction themselves. ReadMail reads
// columns by position, so the queries that feed it must keep the same column order.
MailRow ReadMail(const PgResult& q, int row) {
    MailRow mail;
    mail.mailNo = q.Int(row, 0);
    mail.itemNo = static_cast<int>(q.Int(row, 1));
    mail.count = static_cast<int>(q.Int(row, 2));
    mail.title = q.Text(row, 3);
    mail.received = q.Int(row, 4) != 0;
    mail.expiresAt = q.Int(row, 5);
    return mail;
}

}  // namespace

void PgStorage::InsertMail(PgConnection& conn, const std::string& userId, const NewMail& mail,
                           int64_t now) {
    conn.Run(
        "INSERT INTO mail(user_id, item_no, item_cnt, title, expires_at, created_at) "
        "VALUES($1, $2, $3, $4, $5, $6)",
        {userId, mail.itemNo, mail.count, mail.title, mail.expiresAt, now});
}

void PgStorage::ApplyGrant(PgConnection& conn, const std::string& userId, const MailRow& mail,
                           int64_t now, const GrantFor& grantFor) {
    // The callback decides from the item number what the server grants. A kind without a branch
    // below changes nothing here, though the mail still counts as received. The mail's count
    // matters for coins alone: an item or coupon mail gives one.
    Grant grant = grantFor(mail.itemNo);
    if (grant.kind == Grant::Kind::Inventory) {
        InsertItem(conn, userId, mail.itemNo, grant.itemType, now);
    } else if (grant.kind == Grant::Kind::Coupon) {
        InsertCoupon(conn, userId, grant.coupon);
    } else if (grant.kind == Grant::Kind::Coins && mail.count > 0) {
        // The count is widened to 64 bits before the multiplication, so a large mail does not
        // overflow an int. A count of 3 at 1000 coins per unit credits 3000.
        CreditCoins(conn, userId, int64_t{mail.count} * grant.coinsPerUnit,
                    "mail " + std::to_string(mail.mailNo), now);
    }
}

std::vector<MailRow> PgStorage::Mail(const std::string& userId) {
    auto conn = pool_.Acquire();
    // Received and expired mails are listed too; the caller sees their state in the row.
    auto q = conn->Run(
        "SELECT mail_no, item_no, item_cnt, title, received, expires_at FROM mail "
        "WHERE user_id = $1 ORDER BY mail_no",
        {userId});
    std::vector<MailRow> rows;
    for (int i = 0; i < q.Rows(); ++i) rows.push_back(ReadMail(q, i));
    return rows;
}

void PgStorage::SendMail(const std::string& userId, const NewMail& mail, int64_t now) {
    auto conn = pool_.Acquire();
    InsertMail(*conn, userId, mail, now);
}

int64_t PgStorage::SendMailToAll(const NewMail& mail, int64_t now) {
    // One INSERT ... SELECT covers all users, so either every one of them gets the mail or, on an
    // error, none does. The answer is the number of mails written.
    auto conn = pool_.Acquire();
    return conn
        ->Run("INSERT INTO mail(user_id, item_no, item_cnt, title, expires_at, created_at) "
              "SELECT user_id, $1, $2, $3, $4, $5 FROM users",
              {mail.itemNo, mail.count, mail.title, mail.expiresAt, now})
        .Changes();
}

MailResult PgStorage::ReceiveMail(const std::string& userId, int64_t mailNo, int64_t now,
                                  const GrantFor& grantFor) {
    return pool_.InTransaction([&](PgConnection& conn) {
        auto q = conn.Run(
            "SELECT mail_no, item_no, item_cnt, title, received, expires_at FROM mail "
            "WHERE mail_no = $1 AND user_id = $2",
            {mailNo, userId});
        if (q.Empty()) return MailResult::NotFound;
        const MailRow mail = ReadMail(q, 0);
        // Tested before the expiry, so a mail that was received and has since run out still
        // answers AlreadyReceived.
        if (mail.received) return MailResult::AlreadyReceived;
        // The expiry moment itself is already too late: with expiresAt 1000, a call at 999
        // succeeds and one at 1000 does not.
        if (now >= mail.expiresAt) return MailResult::Expired;
        // When two servers receive the same mail at once, one transaction fails, runs again and
        // then reads received = 1, so the grant is given once.
        conn.Run("UPDATE mail SET received = 1 WHERE mail_no = $1", {mailNo});
        ApplyGrant(conn, userId, mail, now, grantFor);
        return MailResult::Received;
    });
}

std::vector<MailRow> PgStorage::ReceiveAllMail(const std::string& userId, int64_t now,
                                               const GrantFor& grantFor) {
    return pool_.InTransaction([&](PgConnection& conn) {
        // Uses the same expiry limit as ReceiveMail, so both agree on which mails can still be
        // received.
        auto q = conn.Run(
            "SELECT mail_no, item_no, item_cnt, title, received, expires_at FROM mail "
            "WHERE user_id = $1 AND received = 0 AND expires_at > $2 ORDER BY mail_no",
            {userId, now});
        // Declared inside the transaction so that a repeated run starts with an empty list instead
        // of adding the same mails twice.
        std::vector<MailRow> due;
        for (int i = 0; i < q.Rows(); ++i) {
            due.push_back(ReadMail(q, i));
            conn.Run("UPDATE mail SET received = 1 WHERE mail_no = $1", {due.back().mailNo});
            ApplyGrant(conn, userId, due.back(), now, grantFor);
            // The row was read before its update, so the flag is set by hand to make the returned
            // mail match the database.
            due.back().received = true;
        }
        return due;
    });
}

bool PgStorage::DeleteMail(const std::string& userId, int64_t mailNo) {
    auto conn = pool_.Acquire();
    // The mail's state is not looked at: deleting an unreceived mail gives up its grant. False
    // means that this user has no such mail.
    return conn->Run("DELETE FROM mail WHERE mail_no = $1 AND user_id = $2", {mailNo, userId})
               .Changes() > 0;
}

void PgStorage::InsertItem(PgConnection& conn, const std::string& userId, int itemNo,
                           int itemType, int64_t now) {
    // An item the user already owns is left untouched, keeping its got_at and its equipped state.
    conn.Run(
        "INSERT INTO inventory(user_id, item_no, item_type, got_at) VALUES($1, $2, $3, $4) "
        "ON CONFLICT(user_id, item_no) DO NOTHING",
        {userId, itemNo, itemType, now});
}

void PgStorage::InsertCoupon(PgConnection& conn, const std::string& userId, CouponRow& coupon) {
    // 80 random bits make a clash practically impossible; retry anyway rather than fail.
    for (;;) {
        // The code is written into the caller's coupon, which is how IssueCoupon learns it for its
        // answer and for the ledger reason.
        coupon.code = NewCouponCode();
        // DO NOTHING matters for the retry: a unique violation would abort the whole PostgreSQL
        // transaction, and no further insert could run in it. A clash shows up as zero changed
        // rows instead.
        auto q = conn.Run(
            "INSERT INTO coupons(code, user_id, item_no, discount, remark, issued_at, expires_at) "
            "VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(code) DO NOTHING",
            {coupon.code, userId, coupon.itemNo, coupon.discount, coupon.remark, coupon.issuedAt,
             coupon.expiresAt});
        if (q.Changes() > 0) return;
    }
}

std::vector<InventoryRow> PgStorage::Inventory(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Run(
        "SELECT item_no, item_type, got_at, equipped FROM inventory WHERE user_id = $1 "
        "ORDER BY got_at, item_no",
        {userId});
    std::vector<InventoryRow> rows;
    for (int i = 0; i < q.Rows(); ++i) {
        rows.push_back({static_cast<int>(q.Int(i, 0)), static_cast<int>(q.Int(i, 1)),
                        q.Int(i, 2), q.Int(i, 3) != 0});
    }
    return rows;
}

void PgStorage::AddItem(const std::string& userId, int itemNo, int itemType, int64_t now) {
    auto conn = pool_.Acquire();
    InsertItem(*conn, userId, itemNo, itemType, now);
}

bool PgStorage::EquipItem(const std::string& userId, int itemNo) {
    const bool equipped = pool_.InTransaction([&](PgConnection& conn) {
        auto q = conn.Run("SELECT item_type FROM inventory WHERE user_id = $1 AND item_no = $2",
                          {userId, itemNo});
        if (q.Empty()) return false;
        // One statement sets the chosen item to 1 and the user's other items of that type to 0, so
        // no more than one per type stays equipped. With items 11 and 12 of one type, equipping 12
        // takes off 11.
        conn.Run(
            "UPDATE inventory SET equipped = (item_no = $2)::int "
            "WHERE user_id = $1 AND item_type = $3",
            {userId, itemNo, q.Int(0, 0)});
        return true;
    });
    // Told after the commit, so that a list rebuilt because of this change can already read the
    // new items.
    if (equipped) AfterChangeOf(userId);
    return equipped;
}

std::vector<CouponRow> PgStorage::Coupons(const std::string& userId, int64_t now) {
    auto conn = pool_.Acquire();
    // An expires_at of 0 means the coupon does not run out, so it has to be let through before the
    // time comparison.
    auto q = conn->Run(
        "SELECT code, item_no, discount, remark, issued_at, expires_at FROM coupons "
        "WHERE user_id = $1 AND (expires_at = 0 OR expires_at > $2) ORDER BY issued_at, code",
        {userId, now});
    std::vector<CouponRow> rows;
    for (int i = 0; i < q.Rows(); ++i) {
        rows.push_back({q.Text(i, 0), static_cast<int>(q.Int(i, 1)),
                        static_cast<int>(q.Int(i, 2)), q.Text(i, 3), q.Int(i, 4), q.Int(i, 5)});
    }
    return rows;
}

CouponIssue PgStorage::IssueCoupon(const std::string& userId, CouponRow coupon, int64_t dayStart,
                                   int perDayLimit, int64_t price) {
    return pool_.InTransaction([&](PgConnection& conn) {
        CouponIssue issue;
        // A limit of 0 or less switches the check off. The count is per item: with a limit of 3,
        // the fourth coupon for the same item since dayStart is refused.
        if (perDayLimit > 0) {
            auto count = conn.Run(
                "SELECT COUNT(*) FROM coupons WHERE user_id = $1 AND item_no = $2 "
                "AND issued_at >= $3",
                {userId, coupon.itemNo, dayStart});
            if (count.Int(0, 0) >= perDayLimit) {
                issue.result = CouponIssue::Result::DailyLimit;
                return issue;
            }
        }
        // The balance is read in the transaction that spends it, so two servers cannot both spend
        // the same coins: one fails, runs again and sees the lower balance.
        issue.coinsLeft = CoinBalance(conn, userId);
        if (issue.coinsLeft < price) {
            issue.result = CouponIssue::Result::NotEnoughCoins;
            return issue;
        }
        // The code goes into this copy, leaving the captured coupon unchanged for a repeated run.
        issue.coupon = coupon;
        InsertCoupon(conn, userId, issue.coupon);
        // The spend comes after InsertCoupon because its ledger reason needs the final code. A
        // balance of 500 and a price of 120 leave 380; a free coupon writes no ledger row.
        if (price > 0) {
            CreditCoins(conn, userId, -price, "coupon " + issue.coupon.code, coupon.issuedAt);
            issue.coinsLeft -= price;
        }
        return issue;
    });
}

}  // namespace qxs::store
