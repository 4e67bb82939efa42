/*
 * Signs a device in to a cloud account. TryLogin tests the id and password and hands over to
 * AccessCloud, which callers that have done the test may also run directly. AccessCloud stops with
 * a message on a failed request or an unusable record; otherwise it makes the record current,
 * sends the push token, removes the local files and loads the home, in that order.
 */
#include "net/CloudLogin.h"

#include <memory>

#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfo_temp.h"
#include "net/ServerAPIManager.h"
#include "platform/Services.h"
#include "routine/Waits.h"

namespace qx {

namespace {

// Both bounds are included: 6 and 20 characters pass, 5 and 21 do not.
constexpr std::size_t kMinLength = 6;
constexpr std::size_t kMaxLength = 20;

// answered is kept apart from token because an answer without a token is valid and must end the
// wait as well.
struct TokenAnswer {
    bool answered = false;
    std::optional<std::string> token;
};

// Waits for the platform's push token; nothing when there is none.
engine::Routine WaitForPushToken(std::shared_ptr<TokenAnswer> answer) {
    if (!CloudLogin::requestPushToken) co_return;
    CloudLogin::requestPushToken([answer](std::optional<std::string> token) {
        answer->token = std::move(token);
        answer->answered = true;
    });
    // The callback may already have run inside the request, in which case there is nothing to wait
    // for. Otherwise the wait has no time limit and ends only when the callback comes.
    if (answer->answered) co_return;
    engine::WaitUntil answered(
        [answer] { return answer->answered; });  // named: see HttpExchange.cpp
    co_await answered;
}

void RemoveLocalDataFiles() {
    auto& files = platform::Services::files();
    for (const std::string& path : {GameConstant::path_gameInfo(), GameConstant::path_userInfo(),
                                    GameConstant::path_placeInfo(), GameConstant::path_workInfo(),
                                    GameConstant::path_puzzleInfo()}) {
        if (files.Exists(path)) files.Remove(path);
    }
}

}  // namespace

// Compares bytes, so Korean letters, spaces and signs are refused along with the empty text.
bool CloudLogin::IsValidCredential(const std::string& text) {
    if (text.size() < kMinLength || text.size() > kMaxLength) return false;
    for (char c : text) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!allowed) return false;
    }
    return true;
}

std::optional<std::string> CloudLogin::CheckCredentials(const std::string& id,
                                                        const std::string& pw) {
    if (!IsValidCredential(id)) return std::string(ID_RULE_MESSAGE);
    if (!IsValidCredential(pw)) return std::string(PW_RULE_MESSAGE);
    return std::nullopt;
}

// 429 is HTTP's "too many requests", and 0 stands for no answer at all; any other status, such as
// 500, gets the general message.
const char* CloudLogin::FailureMessage(int httpStatus) {
    if (httpStatus == 429) return TOO_MANY_TRIES_MESSAGE;
    if (httpStatus == 0) return NO_CONNECTION_MESSAGE;
    return LOGIN_FAILED_MESSAGE;
}

engine::Routine CloudLogin::TryLogin(std::string id, std::string pw, Screen screen) {
    if (auto refused = CheckCredentials(id, pw)) {
        if (screen.showMessage) screen.showMessage(*refused);
        co_return;
    }
    co_await AccessCloud(std::move(id), std::move(pw), std::move(screen));
}

engine::Routine CloudLogin::AccessCloud(std::string id, std::string pw, Screen screen) {
    auto reply = std::make_shared<PlainReply>();
    co_await ServerAPIManager::LoginCloudAccess(std::move(id), std::move(pw), reply);
    if (!reply->ok) {
        engine::Log::Error("Error While Sending:(AccessCloud) " + reply->error);
        // A refusal for too many tries, or no server at all, must reach the player.
        if (screen.showMessage) screen.showMessage(FailureMessage(reply->status));
        co_return;
    }
    auto record = UserInfo_temp::FromJsonText(reply->text);
    // A request can succeed and still bring no usable account; a record without a user id is
    // treated as a wrong login, before anything on the device is changed.
    if (!record || record->qxUserId.empty()) {
        if (screen.showMessage) screen.showMessage(WRONG_LOGIN_MESSAGE);
        co_return;
    }
    // Called before the record is replaced and well before the scene loads, so the screen can
    // still react while it exists.
    if (screen.showConnecting) screen.showConnecting();
    UserInfo::SetCurrent(UserInfo(*record));

    auto token = std::make_shared<TokenAnswer>();
    co_await WaitForPushToken(token);
    if (token->token) co_await ServerAPIManager::PostToken(record->qxUserId, *token->token);

    // The files go before the scene loads, so the new home cannot pick up data of the previous
    // account.
    RemoveLocalDataFiles();
    if (loadScene) loadScene(HOME_SCENE);
}

}  // namespace qx
