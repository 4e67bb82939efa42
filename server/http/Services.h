#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "content/ContentPack.h"
#include "game/Clock.h"
#include "game/HashSlots.h"
#include "game/Pseudonym.h"
#include "store/Storage.h"

namespace qxs::http {

using nlohmann::json;

// What the routes share: the store, the content pack, the clock and the few rules that
// several areas need (who the caller is, the current ranking week, what a mail grants).
class Services {
  public:
    Services(store::Storage& storage, const content::Pack& pack, const Clock& clock,
             std::string pseudonymSecret)
        : storage(storage), pack(pack), clock(clock), pseudonym(std::move(pseudonymSecret)) {}

    store::Storage& storage;
    const content::Pack& pack;
    const Clock& clock;
    Pseudonym pseudonym;
    cloud::HashSlots hashSlots;
    // Forwarded-for headers are believed only from this address (none when empty).
    std::string trustedProxy;

    // The address of the client: the peer, or what a trusted proxy says it forwards.
    std::string ClientAddress(const httplib::Request& req) const;

    int64_t Now() const { return clock.Now(); }

    // The canonical id of a known user, named by `id`, whose device secret came with the
    // request: 404 for an unknown user, 401 without the secret of a device answering for it.
    std::string RequireUser(const httplib::Request& req, const std::string& id);
    // Whether the request carries the secret of a device that answers for `userId`.
    bool CarriesSecretOf(const httplib::Request& req, const std::string& userId);
    // A new secret for the device, replacing its old one; sent back in a header.
    void IssueSecret(httplib::Response& res, const std::string& deviceId);
    // The user's whole record as the client downloads it.
    json UserDownload(const store::UserRow& row);
    json UserDownload(const std::string& userId);

    // The open ranking week, after paying any week that has ended.
    store::RankPeriod CurrentRankPeriod();
    // Closes the current week at once (the admin's command).
    void CloseRankWeekNow();

    // What receiving an item grants on the server: collectibles enter the inventory,
    // shop coupons are issued; everything else is credited by the client.
    store::Grant GrantFor(int itemNo) const;
    // A coupon of a coupon item, issued now; its code is drawn by the store.
    store::CouponRow CouponOf(const content::Item& item) const;

    // The caller's own ranking entry for a period (rank 0 without a score).
    json OwnProfile(const std::string& userId, int64_t periodId);
    // A ranking entry (`UserProfile_temp`) showing `shownId`.
    json ProfileWire(int rank, const std::string& shownId, const std::string& nickname,
                     int64_t score, const std::vector<int>& equippedItems) const;
};

}  // namespace qxs::http
