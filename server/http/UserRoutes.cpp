// The user record: download, new user, update (also the nickname), push token, own profile.
#include "game/UserRecord.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

constexpr size_t kMaxPushTokenBytes = 512;

// The three items every player starts with, all equipped.
std::vector<store::InventoryRow> StarterItems(const content::Pack& pack) {
    std::vector<store::InventoryRow> items;
    for (int itemNo : {1, 8005, 8007})
        items.push_back({itemNo, pack.FindItem(itemNo)->type, 0, true});
    return items;
}

// The members an upload had wrong are named beside the data; the rest were stored.
json WithRefused(json envelope, const user::Members& members) {
    if (!members.refused.empty()) envelope["refused"] = members.refused;
    return envelope;
}

}  // namespace

void AddUserRoutes(ApiServer& api, Services& s) {
    api.Get("/v1/qx/user-info", [&s](const httplib::Request& req) {
        const std::string id = UserIdParam(req, "userId");
        if (!s.storage.ResolveUser(id)) return user::Unknown();
        return s.UserDownload(s.RequireUser(req, id));
    });

    api.PostReplying("/v1/qx/new-user", [&s](const httplib::Request& req, httplib::Response& res) {
        json body = JsonBody(req);
        const std::string id = UserIdMember(body, "qxUserId");
        const int64_t now = s.Now();
        // A second post for a known id (a retry, a restored device) keeps what is stored.
        if (auto known = s.storage.ResolveUser(id)) {
            // A user (or a device linked to one) from before device secrets gets its
            // first secret here, once.
            if (!s.storage.HasDeviceSecret(id)) {
                s.IssueSecret(res, id);
                return Envelope(s.UserDownload(*known));
            }
            return Envelope(s.UserDownload(s.RequireUser(req, id)));
        }
        if (Pseudonym::LooksLikeOne(id)) throw ApiError(400, "qxUserId is reserved");
        json record = user::NewRecord(now);
        const user::Members members = user::WritableMembers(body);
        for (const auto& [key, value] : members.stored.items()) record[key] = value;
        // Two first posts at once: only the one that created the user gets a secret.
        if (!s.storage.CreateUser(id, record, StarterItems(s.pack), now))
            return Envelope(s.UserDownload(s.RequireUser(req, id)));
        s.IssueSecret(res, id);
        return WithRefused(Envelope(s.UserDownload(id)), members);
    });

    api.PostReplying("/v1/qx/save-user-info", [&s](const httplib::Request& req,
                                                   httplib::Response&) {
        json body = JsonBody(req);
        const std::string id = UserIdMember(body, "qxUserId");
        const user::Members members = user::WritableMembers(body);
        if (!s.storage.ResolveUser(id)) return Envelope(user::Unknown());
        const std::string userId = s.RequireUser(req, id);
        s.storage.UpdateUser(userId, members.stored, s.Now());
        // The full upload always carries the client's token, which the client keeps empty;
        // only a real token replaces the one the push-token operation stored.
        if (body.contains("qxFcmToken")) {
            std::string token = TextMember(body, "qxFcmToken", kMaxPushTokenBytes);
            if (!token.empty()) s.storage.SetPushToken(userId, token);
        }
        return WithRefused(Envelope(s.UserDownload(userId)), members);
    });

    api.Post("/v1/qx/update-user-info", [&s](const httplib::Request& req) {
        json body = JsonBody(req);
        const std::string userId = s.RequireUser(req, UserIdMember(body, "qxUserId"));
        s.storage.SetPushToken(userId, TextMember(body, "qxFcmToken", kMaxPushTokenBytes));
        return s.UserDownload(userId);
    });

    api.Get("/v1/qx/my-profile", [&s](const httplib::Request& req) {
        const std::string userId = s.RequireUser(req, UserIdParam(req, "userId"));
        return s.OwnProfile(userId, s.CurrentRankPeriod().id);
    });
}

}  // namespace qxs::http
