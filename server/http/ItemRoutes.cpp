// Inventory (list, add, equip) and shop coupons (list, issue).
#include <algorithm>

#include "game/KoreanTime.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

constexpr int kItemProfile = 0;
constexpr int kItemBlockSkin = 4;
constexpr int kItemBackground = 5;
constexpr int kItemCoupon = 7;
// A coupon item is issued at most once per Korean day to one user (the daily share coupon).
constexpr int kCouponsPerItemPerDay = 1;
// The daily share coupon is the reward of a mission, free once a day; every other coupon
// item costs its catalogue price in coins.
constexpr int kShareCouponItem = 8004;

json InventoryWire(const std::vector<store::InventoryRow>& items) {
    json out = json::array();
    for (const auto& item : items) {
        out.push_back({{"qxItemNo", item.itemNo},
                       {"qxItemType", item.itemType},
                       {"qxItemGetDate", kst::FormatRecordTime(item.gotAt)},
                       {"qxItemUseYn", item.equipped ? "Y" : "N"}});
    }
    return out;
}

json CouponWire(const store::CouponRow& coupon) {
    return {{"qxCouponNo", coupon.code},
            {"qxCouponDiscount", coupon.discount},
            {"qxCouponBigo", coupon.remark},
            {"qxCouponUseDate", ""},
            {"qxCouponExpDate",
             coupon.expiresAt > 0 ? kst::FormatRecordTime(coupon.expiresAt) : std::string()}};
}

// The catalogue item a query names, with the type the client says it has.
const content::Item& QueriedItem(const Services& s, const httplib::Request& req) {
    const int itemNo = static_cast<int>(IntParam(req, "itemNo", 1, 1000000));
    const int itemType = static_cast<int>(IntParam(req, "itemType", 0, 1000));
    const content::Item* item = s.pack.FindItem(itemNo);
    if (!item) throw ApiError(404, "unknown item");
    if (item->type != itemType) throw ApiError(400, "itemType does not match the catalogue");
    return *item;
}

}  // namespace

void AddItemRoutes(ApiServer& api, Services& s) {
    api.Get("/v1/qx/user-inven", [&s](const httplib::Request& req) {
        return InventoryWire(s.storage.Inventory(s.RequireUser(req, UserIdParam(req, "userId"))));
    });

    api.Post("/v1/qx/user-inven/new-item", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        const content::Item& item = QueriedItem(s, req);
        if (item.type != kItemProfile && item.type != kItemBlockSkin &&
            item.type != kItemBackground) {
            throw ApiError(400, "only pictures, skins and backgrounds enter the inventory");
        }
        s.storage.AddItem(userId, item.itemNo, item.type, s.Now());
        return InventoryWire(s.storage.Inventory(userId));
    });

    api.Post("/v1/qx/user-inven/equip", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        const content::Item& item = QueriedItem(s, req);
        if (!s.storage.EquipItem(userId, item.itemNo))
            throw ApiError(409, "the item is not in the inventory");
        return InventoryWire(s.storage.Inventory(userId));
    });

    api.Get("/v1/qx/user-coupon", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        json out = json::array();
        for (const auto& coupon : s.storage.Coupons(userId, s.Now()))
            out.push_back(CouponWire(coupon));
        return out;
    });

    api.Post("/v1/qx/user-coupon/issue", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        IntMember(body, "qxUseTicketCnt", 0, INT32_MAX);
        const int itemNo = static_cast<int>(IntMember(body, "itemNo", 1, 1000000));
        const content::Item* item = s.pack.FindItem(itemNo);
        if (!item || item->type != kItemCoupon) throw ApiError(400, "itemNo is not a coupon item");
        const int64_t now = s.Now();
        const int64_t dayStart = kst::DayIndex(now) * kst::kDaySeconds - kst::kOffsetSeconds;
        // Paid at the catalogue's price from the coins the server can account for, never
        // from the count the client uploads or names in qxUseTicketCnt.
        const int64_t price = itemNo == kShareCouponItem ? 0 : std::max(item->amount, 0);
        const auto issue = s.storage.IssueCoupon(userId, s.CouponOf(*item), dayStart,
                                                 kCouponsPerItemPerDay, price);
        if (issue.result == store::CouponIssue::Result::DailyLimit)
            throw ApiError(409, "this coupon was issued today already");
        if (issue.result == store::CouponIssue::Result::NotEnoughCoins)
            throw ApiError(409, "not enough verified coins: " + std::to_string(issue.coinsLeft) +
                                    " of " + std::to_string(price));
        return CouponWire(issue.coupon);
    });
}

}  // namespace qxs::http
