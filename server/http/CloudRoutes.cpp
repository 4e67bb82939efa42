// Cloud accounts: id check, link, login from another device, password change.
// Everything cheap is checked before a password is hashed: the input, the device's secret,
// the account's owner, the attempt counts; then a hash slot must be free.
#include "game/CloudAccount.h"
#include "game/UserRecord.h"
#include "http/Envelope.h"
#include "http/Input.h"
#include "http/Routes.h"

namespace qxs::http {
namespace {

struct Credentials {
    std::string cloudId;
    std::string password;
    std::string deviceId;
};

// Per account and per address, a link or password change is a hash of 64 MiB.
constexpr AttemptRule kPasswordChangesPerUser{5, 60 * 60, 60, 60 * 60};
constexpr AttemptRule kPasswordChangesPerAddress{20, 60 * 60, 60, 60 * 60};
constexpr AttemptRule kLoginsPerId{5, 15 * 60, 30, 15 * 60};
constexpr AttemptRule kLoginsPerAddress{20, 15 * 60, 30, 15 * 60};

// Passwords are read here and handed straight to the hasher; they are never logged
// or stored, and error messages never repeat them.
Credentials ReadCredentials(const json& body) {
    Credentials c;
    c.cloudId = TextMember(body, "qxCloudId", 64);
    c.password = TextMember(body, "qxCloudPw", 64);
    c.deviceId = UserIdMember(body, "qxDeviceId");
    if (!cloud::IsValidCredential(c.cloudId))
        throw ApiError(400, "qxCloudId must be 6 to 20 letters and digits");
    if (!cloud::IsValidCredential(c.password))
        throw ApiError(400, "qxCloudPw must be 6 to 20 letters and digits");
    return c;
}

// Checking a password against this when the id is unknown keeps a missing account
// from answering faster than a wrong password.
const std::string& DecoyHash() {
    static const std::string hash = cloud::HashPassword("decoy-password-never-matches");
    return hash;
}

bool SameCloudId(const std::string& a, const std::string& b) {
    return attempts::CloudIdKey(a) == attempts::CloudIdKey(b);
}

void ClaimOrRefuse(Services& s, const std::vector<store::Storage::AttemptClaim>& claims,
                   json refusal = nullptr) {
    if (int64_t wait = s.storage.ClaimAttempt(claims, s.Now()); wait > 0)
        throw ApiError(429, "too many attempts; try again later", std::move(refusal), wait);
}

cloud::HashSlots::Lease TakeHashSlot(Services& s, json refusal = nullptr) {
    auto lease = s.hashSlots.TryTake();
    if (!lease) throw ApiError(503, "잠시 후 다시 시도해 주세요", std::move(refusal), 1);
    return lease;
}

void ClaimPasswordChange(Services& s, const httplib::Request& req, const std::string& userId) {
    ClaimOrRefuse(s, {{attempts::PasswordChangeKey(userId), kPasswordChangesPerUser},
                      {attempts::PasswordAddressKey(s.ClientAddress(req)),
                       kPasswordChangesPerAddress}});
}

// The caller's device must prove itself when its id already answers for a user: a login
// naming someone else's id as its device would otherwise take that id over.
void RequireDeviceIfKnown(Services& s, const httplib::Request& req, const std::string& deviceId) {
    if (auto owner = s.storage.ResolveUser(deviceId); owner && !s.CarriesSecretOf(req, *owner))
        throw ApiError(401, "this device is not the user's", user::Unknown());
}

}  // namespace

void AddCloudRoutes(ApiServer& api, Services& s) {
    for (const char* path : {"/v1/qx/save-cloud-access", "/v1/qx/update-cloud-access-pw",
                             "/v1/qx/login-cloud-access"})
        api.RunInSlowLane(path);
    api.Get("/v1/qx/find-cloud-access-login-id", [&s](const httplib::Request& req) {
        if (!req.has_param("cloudLoginId")) throw ApiError(400, "cloudLoginId is missing");
        const std::string id = req.get_param_value("cloudLoginId");
        if (!cloud::IsValidCredential(id))
            throw ApiError(400, "cloudLoginId must be 6 to 20 letters and digits");
        // "false" means the id is free.
        return json(s.storage.CloudAccount(id) ? "true" : "false");
    });

    api.Post("/v1/qx/save-cloud-access", [&s](const httplib::Request& req) {
        const Credentials c = ReadCredentials(JsonBody(req));
        const std::string userId = s.RequireUser(req, c.deviceId);
        if (auto account = s.storage.CloudAccount(c.cloudId); account && account->userId != userId)
            throw ApiError(409, "the cloud id is taken");
        if (auto row = s.storage.GetUser(userId);
            row && !row->cloudId.empty() && !SameCloudId(row->cloudId, c.cloudId))
            throw ApiError(409, "this user is linked to another cloud id");
        ClaimPasswordChange(s, req, userId);
        std::string hash;
        {
            auto slot = TakeHashSlot(s);
            hash = cloud::HashPassword(c.password);
        }
        switch (s.storage.LinkCloudAccount(c.cloudId, userId, hash, s.Now())) {
            case store::LinkResult::Linked:
                break;
            case store::LinkResult::IdTaken:
                throw ApiError(409, "the cloud id is taken");
            case store::LinkResult::UserHasOtherId:
                throw ApiError(409, "this user is linked to another cloud id");
        }
        return s.UserDownload(userId);
    });

    api.Post("/v1/qx/update-cloud-access-pw", [&s](const httplib::Request& req) {
        const Credentials c = ReadCredentials(JsonBody(req));
        const std::string userId = s.RequireUser(req, c.deviceId);
        auto account = s.storage.CloudAccount(c.cloudId);
        if (!account || account->userId != userId)
            throw ApiError(403, "the cloud id is not linked to this user");
        ClaimPasswordChange(s, req, userId);
        std::string hash;
        {
            auto slot = TakeHashSlot(s);
            hash = cloud::HashPassword(c.password);
        }
        s.storage.SetCloudPassword(account->cloudId, hash);
        return s.UserDownload(userId);
    });

    api.PostReplying("/v1/qx/login-cloud-access", [&s](const httplib::Request& req,
                                                       httplib::Response& res) {
        const Credentials c = ReadCredentials(JsonBody(req));
        RequireDeviceIfKnown(s, req, c.deviceId);
        const std::string idKey = attempts::CloudIdKey(c.cloudId);
        const std::string addressKey = attempts::AddressKey(s.ClientAddress(req));
        // Counted before the check, so parallel guesses cannot slip past the limit.
        ClaimOrRefuse(s, {{idKey, kLoginsPerId}, {addressKey, kLoginsPerAddress}},
                      user::Unknown());
        auto account = s.storage.CloudAccount(c.cloudId);
        bool verified = false;
        {
            auto slot = TakeHashSlot(s, user::Unknown());
            verified =
                cloud::VerifyPassword(account ? account->passwordHash : DecoyHash(), c.password) &&
                account.has_value();
        }
        // The protocol's "wrong id or password" is a record with an empty id.
        if (!verified) return Envelope(user::Unknown());
        s.storage.ForgiveAttempt(idKey, true);
        s.storage.ForgiveAttempt(addressKey, false);
        s.storage.RestoreDevice(c.deviceId, account->userId, s.Now());
        s.IssueSecret(res, c.deviceId);
        return Envelope(s.UserDownload(account->userId));
    });
}

}  // namespace qxs::http
