// Cloud account requests and the push token, on paths stored in the clear.
// Passwords appear only in request bodies: never in a log line, a query or the record.
#include "core/Log.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/user/UserInfoHandler.h"
#include "net/ApiPaths.h"
#include "net/HttpExchange.h"
#include "net/RequestText.h"
#include "net/ServerAPIManager.h"
#include "ui/EventHandler.h"

namespace qx {

namespace {

// Shared by saving an account and changing its password. Callers pass RecordUserId() as the device
// id.
std::string CloudBody(const std::string& id, const std::string& pw, const std::string& deviceId) {
    return "{\"qxCloudId\":" + DataProcesser::JsonString(id) +
           ",\"qxCloudPw\":" + DataProcesser::JsonString(pw) +
           ",\"qxDeviceId\":" + DataProcesser::JsonString(deviceId) + "}";
}

// `api` must be a clear path: it is appended as it stands, without the descrambling that
// NetworkRoutine::Address applies.
platform::HttpRequest PostRequest(const std::string& api, std::string body) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = GameConstant::API_COMMON() + api;
    request.body = std::move(body);
    request.contentType = "application/json";
    return request;
}

// Sends and copies the outcome into `reply`; reports nothing itself.
engine::Routine SendPlain(platform::HttpRequest request, std::shared_ptr<PlainReply> reply) {
    // A fresh exchange for each call, so requests that overlap cannot mix their answers.
    auto exchange = std::make_shared<HttpExchange>();
    co_await SendAndWait(std::move(request), exchange);
    reply->ok = exchange->response.result == platform::HttpResult::Success;
    reply->status = exchange->response.status;
    // The body of a failed answer is dropped, so callers cannot take an error page for data;
    // status and error are copied in both cases.
    reply->text = reply->ok ? exchange->response.body : std::string();
    reply->error = exchange->response.error;
}

}  // namespace

// This overload hands the outcome to Post_routine. The id is captured by value in the callback,
// which passes it on with an empty second argument, so the password stays out of the record.
engine::Routine ServerAPIManager::SaveCloudInfo(std::string id, std::string pw) {
    // Callbacks are named: GCC 12 destroys a lambda made inside a co_await twice.
    TextCallback keepId = [id](const std::string&) { UserInfoHandler::SaveCloudInfo(id, ""); };
    co_await Post_routine(api::kSaveCloudAccess, CloudBody(id, pw, RecordUserId()), keepId,
                          nullptr);
}

engine::Routine ServerAPIManager::UpdateCloudInfo_pw(std::string pw) {
    // Without a loaded user record the cloud id is sent as "".
    const std::string cloudId = UserInfo::userInfo ? UserInfo::userInfo->cloud_id : "";
    co_await Post_routine(api::kUpdateCloudAccessPw, CloudBody(cloudId, pw, RecordUserId()),
                          nullptr, nullptr);
}

// Lets the caller see the outcome in `reply`, which must not be null. The id reaches the record
// only after the server accepted the request, so a refused account leaves the record as it was.
engine::Routine ServerAPIManager::SaveCloudInfo(std::string id, std::string pw,
                                                std::shared_ptr<PlainReply> reply) {
    co_await SendPlain(PostRequest(api::kSaveCloudAccess, CloudBody(id, pw, RecordUserId())), reply);
    if (reply->ok) UserInfoHandler::SaveCloudInfo(id, "");
}

// Changes nothing in the local record; success or failure is known only from `reply`.
engine::Routine ServerAPIManager::UpdateCloudInfo_pw(std::string pw,
                                                     std::shared_ptr<PlainReply> reply) {
    const std::string cloudId = UserInfo::userInfo ? UserInfo::userInfo->cloud_id : "";
    co_await SendPlain(PostRequest(api::kUpdateCloudAccessPw, CloudBody(cloudId, pw, RecordUserId())),
                       reply);
}

engine::Routine ServerAPIManager::FindCloudLoginId(std::string id,
                                                   std::shared_ptr<PlainReply> reply) {
    platform::HttpRequest request;
    // The id is typed text placed in the address, so it is encoded: "a&b" is sent as a%26b and
    // cannot start another parameter.
    request.url = GameConstant::API_COMMON() + api::kFindCloudLoginId + RequestText::UrlEncode(id);
    co_await SendPlain(std::move(request), reply);
    // Raised in addition to filling `reply`, so a caller that shows its own message for a failure
    // would report it twice.
    if (!reply->ok) EventHandler::Get().onNetworkError.Raise(reply->error, 0, nullptr);
}

// Leaves the user record alone: the caller has to apply the answer from reply->text. A device
// secret in the answer is already adopted inside SendAndWait, before this routine resumes.
engine::Routine ServerAPIManager::LoginCloudAccess(std::string id, std::string pw,
                                                   std::shared_ptr<PlainReply> reply) {
    const std::string body = "{ \"qxCloudId\": " + DataProcesser::JsonString(id) +
                             ", \"qxCloudPw\": " + DataProcesser::JsonString(pw) +
                             ", \"qxDeviceId\": " + DataProcesser::JsonString(RecordUserId()) + "}";
    co_await SendPlain(PostRequest(api::kLoginCloudAccess, body), reply);
}

// Takes its strings by value, because the routine is suspended while the request runs and
// references to a caller's temporaries could dangle. A failure is only logged; no network event is
// raised.
engine::Routine ServerAPIManager::PostToken(std::string userId, std::string token) {
    const std::string body = "{\"qxUserId\":" + DataProcesser::JsonString(userId) +
                             ",\"qxFcmToken\":" + DataProcesser::JsonString(token) + "}";
    auto reply = std::make_shared<PlainReply>();
    co_await SendPlain(PostRequest(api::kUpdateUserInfo, body), reply);
    // The answer is the user record, which carries the token: only its size is logged.
    if (reply->ok) {
        engine::Log::Info("Received: " + std::to_string(reply->text.size()) + " bytes");
    } else {
        engine::Log::Error("Error While Sending:(PostToken) " + reply->error);
    }
}

}  // namespace qx
