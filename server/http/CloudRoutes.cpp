// Cloud accounts: id check, link, login from another device, password change.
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

}  // namespace

void AddCloudRoutes(ApiServer& api, Services& s) {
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
        const std::string userId = s.RequireUser(c.deviceId);
        switch (s.storage.LinkCloudAccount(c.cloudId, userId, cloud::HashPassword(c.password),
                                           s.Now())) {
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
        const std::string userId = s.RequireUser(c.deviceId);
        auto account = s.storage.CloudAccount(c.cloudId);
        if (!account || account->userId != userId)
            throw ApiError(403, "the cloud id is not linked to this user");
        s.storage.SetCloudPassword(account->cloudId, cloud::HashPassword(c.password));
        return s.UserDownload(userId);
    });

    api.Post("/v1/qx/login-cloud-access", [&s](const httplib::Request& req) {
        const Credentials c = ReadCredentials(JsonBody(req));
        const int64_t now = s.Now();
        if (!s.limiter.Allowed(c.cloudId, req.remote_addr, now))
            throw ApiError(429, "too many failed logins; try again later", user::Unknown());
        auto account = s.storage.CloudAccount(c.cloudId);
        const bool verified =
            cloud::VerifyPassword(account ? account->passwordHash : DecoyHash(), c.password) &&
            account.has_value();
        if (!verified) {
            s.limiter.RecordFailure(c.cloudId, req.remote_addr, now);
            // The protocol's "wrong id or password" is a record with an empty id.
            return user::Unknown();
        }
        s.limiter.RecordSuccess(c.cloudId);
        s.storage.RestoreDevice(c.deviceId, account->userId, now);
        return s.UserDownload(account->userId);
    });
}

}  // namespace qxs::http
