/*
 * Saves a nickname by writing it locally first, uploading it and then comparing the server's
 * reply. A mismatch, a failed request or an absent server manager all lead to the same rollback.
 */
#include "meta/profile/NicknameSave.h"

#include "data/DataProcesser.h"
#include "data/RankInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfo_temp.h"
#include "meta/profile/NicknameRule.h"
#include "net/ServerAPIManager.h"
#include "ui/EventHandler.h"

namespace qx {
namespace {

constexpr const char* kSaveFailed = "닉네임 변경에 실패했습니다";

void KeepNickname(const std::string& nickname) {
    UserInfoHandler::ChangeNickname(nickname);
    if (MyProfile::myProfile) MyProfile::myProfile->nickName = nickname;
}

// Three things must hold: the reply parses, it names a user, and its nickname equals the sent one
// byte for byte.
bool ServerStored(const ServerAPIManager& sam, const std::string& nickname) {
    std::string data;
    const auto& request = sam.c_post_json_newNickname;
    if (!request || !request->TryGetData(data)) return false;
    auto stored = UserInfo_temp::FromJsonText(data);
    return stored && !stored->qxUserId.empty() && stored->qxNickName == nickname;
}

}  // namespace

engine::Routine SaveNicknameOnServer(std::string typed, std::shared_ptr<std::string> message) {
    // Trimmed before the check and the upload, so the comparison with the reply uses the same
    // text.
    const std::shared_ptr<const std::string> nickname =
        std::make_shared<const std::string>(NicknameRule::Trimmed(typed));
    *message = NicknameRule::Check(*nickname);
    if (!message->empty()) {
        *message = DataProcesser::GetLocalizedString(*message);
        co_return;
    }
    ServerAPIManager* sam = ServerAPIManager::sam;
    // Copied before KeepNickname overwrites it; the rollback has no other source for the old name.
    const std::shared_ptr<const std::string> previous = std::make_shared<const std::string>(
        UserInfo::userInfo ? UserInfo::userInfo->_nickname : std::string());
    // The upload call takes no name, so the records must hold the new one beforehand.
    KeepNickname(*nickname);
    if (sam) co_await sam->SaveNewNickname();
    if (sam && ServerStored(*sam, *nickname)) {
        EventHandler::Get().onChange_nickname.Raise();
        co_return;
    }
    KeepNickname(*previous);
    *message = DataProcesser::GetLocalizedString(kSaveFailed);
}

}  // namespace qx
