/*
 * Implements the rules that several route areas share, on top of the store, the content pack and
 * the clock. A caller's id is first resolved to a canonical user and matched with the device
 * secret in the request; downloads and profiles are then built from stored rows. Ranking goes
 * through CurrentRankPeriod, which supplies the store with the next week's start and the reward
 * mails, so even a download can settle a finished week. Item numbers become grants or coupons by
 * their type in the pack.
 */
#include "http/Services.h"

#include "game/DeviceSecret.h"
#include "game/KoreanTime.h"
#include "game/UserRecord.h"
#include "http/Envelope.h"

namespace qxs::http {
namespace {

constexpr int kItemProfile = 0;
constexpr int kItemBlockSkin = 4;
constexpr int kItemBackground = 5;
constexpr int kItemCoupon = 7;
// An item number, while the constants above are item types: block skins share the value 4 but are
// compared with a different field.
constexpr int kItemCoin = 4;  // the coin item: a mail of it carries that many coins
constexpr int kDefaultProfileItem = 1;
const char* const kRankingMailTitle = "주간 랭킹";

// Handed to the store as a callback, so the calendar rule for weeks stays here.
int64_t NextWeekStart(int64_t t) {
    return kst::WeekStart(t) + kst::kWeekSeconds;
}

}  // namespace

std::string Services::ClientAddress(const httplib::Request& req) const {
    // A peer other than the configured proxy could write any forwarded address it likes, so its
    // header is ignored.
    if (trustedProxy.empty() || req.remote_addr != trustedProxy) return req.remote_addr;
    // The proxy appends the address it saw; earlier entries are the client's own say.
    const std::string forwarded = req.get_header_value("X-Forwarded-For");
    const size_t comma = forwarded.rfind(',');
    std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
    // For text of spaces alone the first erase empties the string and the second becomes erase(0),
    // which is valid; the peer address is then returned.
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    return last.empty() ? req.remote_addr : last;
}

// Callers should go on with the returned id, not the one they passed: a linked device's id
// resolves to its user's.
std::string Services::RequireUser(const httplib::Request& req, const std::string& id) {
    auto userId = storage.ResolveUser(id);
    if (!userId) throw ApiError(404, "unknown user");
    if (!CarriesSecretOf(req, *userId)) throw ApiError(401, "this device is not the user's");
    return *userId;
}

bool Services::CarriesSecretOf(const httplib::Request& req, const std::string& userId) {
    // A repeated header is refused rather than leaving it open which of its values counts.
    if (req.get_header_value_count(device::kSecretHeader) != 1) return false;
    const std::string secret = req.get_header_value(device::kSecretHeader);
    if (!device::IsWellFormedSecret(secret)) return false;
    // The store knows secrets only by hash, so the lookup hashes what was sent.
    auto device = storage.DeviceOfSecret(device::HashSecret(secret));
    if (!device) return false;
    // The secret belongs to a device, which may be linked to another user, so its owner is
    // resolved before the comparison.
    auto owner = storage.ResolveUser(*device);
    return owner && *owner == userId;
}

// The plain secret exists only in this response. The hash is stored first, so a failing store
// throws before the header is set.
void Services::IssueSecret(httplib::Response& res, const std::string& deviceId) {
    const std::string secret = device::NewSecret();
    storage.SetDeviceSecret(deviceId, device::HashSecret(secret), Now());
    res.set_header(device::kSecretHeader, secret);
}

json Services::UserDownload(const store::UserRow& row) {
    // One reading of the clock serves both daily values, so they cannot fall on different sides of
    // midnight.
    const int64_t now = Now();
    const int64_t today = kst::DayIndex(now);
    user::ServerOwned owned;
    owned.userId = row.userId;
    owned.cloudId = row.cloudId;
    owned.fcmToken = row.fcmToken;
    owned.accumDate = daily::ShownAccumDate(row.daily, today);
    owned.receivedToday = daily::ReceivedToday(row.daily, today);
    owned.modified = row.modified;
    // Without an entry this week, highScore keeps the default of ServerOwned.
    if (auto entry = storage.OwnEntry(CurrentRankPeriod().id, row.userId))
        owned.highScore = entry->score;
    return user::Download(row.record, owned);
}

json Services::UserDownload(const std::string& userId) {
    auto row = storage.GetUser(userId);
    if (!row) return user::Unknown();
    return UserDownload(*row);
}

store::RankPeriod Services::CurrentRankPeriod() {
    // Read once and captured, so all mails made by this call expire at the same moment.
    const int64_t now = Now();
    const int expiryDays = pack.mailExpiry.rankingDays;
    // The store calls back with a rank and gets that rank's mails; a rank without rewards yields
    // an empty list.
    return storage.CurrentPeriod(now, NextWeekStart, [&](int rank) {
        std::vector<store::NewMail> mails;
        for (const auto& reward : pack.RewardsForRank(rank))
            mails.push_back({reward.itemNo, reward.count, kRankingMailTitle,
                             now + expiryDays * kst::kDaySeconds});
        return mails;
    });
}

void Services::CloseRankWeekNow() {
    const int64_t now = Now();
    const int expiryDays = pack.mailExpiry.rankingDays;
    // Builds mails just as CurrentRankPeriod does; a change to reward mails belongs in both.
    storage.ClosePeriodNow(now, NextWeekStart, [&](int rank) {
        std::vector<store::NewMail> mails;
        for (const auto& reward : pack.RewardsForRank(rank))
            mails.push_back({reward.itemNo, reward.count, kRankingMailTitle,
                             now + expiryDays * kst::kDaySeconds});
        return mails;
    });
}

store::Grant Services::GrantFor(int itemNo) const {
    store::Grant grant;
    // Tested before the pack lookup, so coins are granted even if the pack does not list item 4.
    // With one coin per unit, a mail of 300 grants 300.
    if (itemNo == kItemCoin) {
        grant.kind = store::Grant::Kind::Coins;
        grant.coinsPerUnit = 1;
        return grant;
    }
    const content::Item* item = pack.FindItem(itemNo);
    // An item the pack lacks, like one of a type not handled below, returns the default grant.
    if (!item) return grant;
    if (item->type == kItemProfile || item->type == kItemBlockSkin ||
        item->type == kItemBackground) {
        grant.kind = store::Grant::Kind::Inventory;
        grant.itemType = item->type;
    } else if (item->type == kItemCoupon) {
        grant.kind = store::Grant::Kind::Coupon;
        grant.coupon = CouponOf(*item);
    }
    return grant;
}

store::CouponRow Services::CouponOf(const content::Item& item) const {
    store::CouponRow coupon;
    const int64_t now = Now();
    coupon.itemNo = item.itemNo;
    coupon.discount = item.discount;
    coupon.remark = item.explanation;
    coupon.issuedAt = now;
    // A coupon item with validDays 3 expires three days from now; zero or fewer days store 0
    // instead of a time.
    coupon.expiresAt = item.validDays > 0 ? now + item.validDays * kst::kDaySeconds : 0;
    return coupon;
}

json Services::OwnProfile(const std::string& userId, int64_t periodId) {
    // Both lookups may find nothing: a missing user gives an empty nickname, a missing entry rank
    // 0 and score 0.
    auto row = storage.GetUser(userId);
    auto entry = storage.OwnEntry(periodId, userId);
    std::vector<int> equipped;
    for (const auto& item : storage.Inventory(userId))
        if (item.equipped) equipped.push_back(item.itemNo);
    const std::string nickname = row ? row->record.value("qxNickName", std::string()) : "";
    return ProfileWire(entry ? entry->rank : 0, userId, nickname, entry ? entry->score : 0,
                       equipped);
}

json Services::ProfileWire(int rank, const std::string& shownId, const std::string& nickname,
                           int64_t score, const std::vector<int>& equippedItems) const {
    int profileItem = kDefaultProfileItem;
    std::string names;
    for (int itemNo : equippedItems) {
        const content::Item* item = pack.FindItem(itemNo);
        if (!item) continue;
        // The first equipped profile item other than the default wins. Item 1 counts as not chosen
        // yet, so equipped profiles 1 and 12 show 12.
        if (item->type == kItemProfile && profileItem == kDefaultProfileItem) profileItem = itemNo;
        if (!names.empty()) names += '|';
        // Items 8005 and 8007 named A and B give "8005,A|8007,B"; items missing from the pack are
        // skipped above and leave no empty part.
        names += std::to_string(itemNo) + "," + item->name;
    }
    return {{"rank", rank},         {"qxUserId", shownId},     {"qxNickName", nickname},
            {"qxHighScore", score}, {"qxItemNo", profileItem}, {"qxItemName", names}};
}

}  // namespace qxs::http
