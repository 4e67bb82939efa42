// Inventory and shop coupons.
#include "game/CouponCode.h"
#include "store/SqliteStorage.h"

namespace qxs::store {

// Stores owned items and issues shop coupons, paid from the verified coins. InsertItem and
// InsertCoupon run inside a transaction their caller has opened. IssueCoupon checks the daily
// limit and the balance, stores the coupon and then takes the price, all in one transaction.
// Adding an item the user already owns changes nothing, so its first date and equipped state stay.
void SqliteStorage::InsertItem(Connection& conn, const std::string& userId, int itemNo,
                               int itemType, int64_t now) {
    auto q = conn.Query(
        "INSERT INTO inventory(user_id, item_no, item_type, got_at) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(user_id, item_no) DO NOTHING");
    q.Bind(1, userId).Bind(2, itemNo).Bind(3, itemType).Bind(4, now).Run();
}

void SqliteStorage::InsertCoupon(Connection& conn, const std::string& userId, CouponRow& coupon) {
    // 80 random bits make a clash practically impossible; retry anyway rather than fail.
    for (;;) {
        // The code is written into the caller's coupon, which is how IssueCoupon learns it. Only a
        // clash of codes leads to another turn, as the conflict clause covers no other constraint.
        coupon.code = NewCouponCode();
        auto q = conn.Query(
            "INSERT INTO coupons(code, user_id, item_no, discount, remark, issued_at, expires_at) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(code) DO NOTHING");
        q.Bind(1, coupon.code).Bind(2, userId).Bind(3, coupon.itemNo).Bind(4, coupon.discount);
        q.Bind(5, coupon.remark).Bind(6, coupon.issuedAt).Bind(7, coupon.expiresAt).Run();
        if (conn.Changes() > 0) return;
    }
}

std::vector<InventoryRow> SqliteStorage::Inventory(const std::string& userId) {
    auto conn = pool_.Acquire();
    auto q = conn->Query(
        "SELECT item_no, item_type, got_at, equipped FROM inventory WHERE user_id = ?1 "
        "ORDER BY got_at, item_no");
    q.Bind(1, userId);
    std::vector<InventoryRow> rows;
    while (q.Step()) {
        rows.push_back(
            {static_cast<int>(q.Int(0)), static_cast<int>(q.Int(1)), q.Int(2), q.Int(3) != 0});
    }
    return rows;
}

void SqliteStorage::AddItem(const std::string& userId, int itemNo, int itemType, int64_t now) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    InsertItem(*conn, userId, itemNo, itemType, now);
    tx.Commit();
}

// Equips an owned item and takes off the others of its type; false means the user does not own it.
bool SqliteStorage::EquipItem(const std::string& userId, int itemNo) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    int64_t type = 0;
    {
        auto q = conn->Query("SELECT item_type FROM inventory WHERE user_id = ?1 AND item_no = ?2");
        q.Bind(1, userId).Bind(2, itemNo);
        if (!q.Step()) return false;
        type = q.Int(0);
    }
    // The comparison yields 1 for the chosen item and 0 for the rest, so one statement does both.
    // With items 3 and 5 of the same type, equipping 5 sets 3 to 0 and 5 to 1; other types are not
    // touched.
    auto equip = conn->Query(
        "UPDATE inventory SET equipped = (item_no = ?2) WHERE user_id = ?1 AND item_type = ?3");
    equip.Bind(1, userId).Bind(2, itemNo).Bind(3, type).Run();
    tx.Commit();
    AfterChangeOf(userId);
    return true;
}

// An expiry of 0 means the coupon does not expire. One that expires exactly at now is already left
// out.
std::vector<CouponRow> SqliteStorage::Coupons(const std::string& userId, int64_t now) {
    auto conn = pool_.Acquire();
    auto q = conn->Query(
        "SELECT code, item_no, discount, remark, issued_at, expires_at FROM coupons "
        "WHERE user_id = ?1 AND (expires_at = 0 OR expires_at > ?2) ORDER BY issued_at, code");
    q.Bind(1, userId).Bind(2, now);
    std::vector<CouponRow> rows;
    while (q.Step()) {
        rows.push_back({q.Text(0), static_cast<int>(q.Int(1)), static_cast<int>(q.Int(2)),
                        q.Text(3), q.Int(4), q.Int(5)});
    }
    return rows;
}

CouponIssue SqliteStorage::IssueCoupon(const std::string& userId, CouponRow coupon,
                                       int64_t dayStart, int perDayLimit, int64_t price) {
    auto conn = pool_.Acquire();
    Transaction tx(*conn);
    CouponIssue issue;
    // A limit of zero or less means no limit. With a limit of 3, two coupons for this item since
    // dayStart allow another, and three refuse it.
    if (perDayLimit > 0) {
        auto count = conn->Query(
            "SELECT COUNT(*) FROM coupons WHERE user_id = ?1 AND item_no = ?2 AND issued_at >= ?3");
        count.Bind(1, userId).Bind(2, coupon.itemNo).Bind(3, dayStart);
        // COUNT(*) gives a row even when nothing matches, so the result of Step needs no check.
        count.Step();
        if (count.Int(0) >= perDayLimit) {
            issue.result = CouponIssue::Result::DailyLimit;
            return issue;
        }
    }
    // The balance is filled in before the comparison, so a refusal for lack of coins also tells
    // the caller what is left.
    issue.coinsLeft = CoinBalance(*conn, userId);
    if (issue.coinsLeft < price) {
        issue.result = CouponIssue::Result::NotEnoughCoins;
        return issue;
    }
    // The coupon goes in before the payment because the ledger's reason names its code.
    InsertCoupon(*conn, userId, coupon);
    if (price > 0) {
        CreditCoins(*conn, userId, -price, "coupon " + coupon.code, coupon.issuedAt);
        // Follows the debit without reading the account again: 100 coins and a price of 30 give
        // 70.
        issue.coinsLeft -= price;
    }
    tx.Commit();
    issue.coupon = coupon;
    return issue;
}

}  // namespace qxs::store
