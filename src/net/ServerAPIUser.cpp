// The user record, the nickname, the ranking profile, the ranking and the best score.
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/RankInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfoSaver.h"
#include "data/user/UserInfo_temp.h"
#include "net/ApiPaths.h"
#include "net/DeviceSecret.h"
#include "net/NewUserBody.h"
#include "net/ServerAPIManager.h"
#include "ui/EventHandler.h"

namespace qx {

engine::Routine ServerAPIManager::GetUserInfo() {
    auto request = c_get_json_userInfo = Make(api::kUserInfo.str(), UserIdQuery());
    co_await request->Get_json();
    // A device from before device secrets is refused until it holds one: the new-user post
    // of its known id hands it the first (once), and the record is asked for again.
    if (request->state() == NetworkRoutine::STATE_PROTOCOL_ERROR && DeviceSecret::Current().empty()) {
        const std::string body =
            "{ \"qxUserId\" : " + DataProcesser::JsonString(GameConstant::currId()) + " }";
        auto claim = Make(api::kNewUser.str(), "", body);
        co_await claim->Post_json();
        if (DeviceSecret::Current().empty()) co_return;
        request = c_get_json_userInfo = Make(api::kUserInfo.str(), UserIdQuery());
        co_await request->Get_json();
    }
    std::string data;
    if (!request->TryGetData(data)) co_return;
    auto record = UserInfo_temp::FromJsonText(data);
    if (!record) co_return;
    if (record->qxUserId.empty()) {
        // The server does not know this user: a newcomer, who starts with the tutorial.
        GameConstant::ToDoTutorial = true;
        co_await PostNewUser();
        co_return;
    }
    userInfo_fromServer = UserInfo(*record);
    GameConstant::ToDoTutorial = false;
}

engine::Routine ServerAPIManager::PostNewUser() {
    UserInfo fresh(GameConstant::currId());
    userInfo_fromServer = fresh;
    UserInfo::SetCurrent(std::move(fresh));

    auto request = Make(api::kNewUser.str(), "", NewUserBody::Build(*UserInfo::userInfo));
    co_await request->Post_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    auto stored = UserInfo_temp::FromJsonText(data);
    // An empty id is how the server says it did not store the record; the
    // local one then stays current, as without an answer.
    if (!stored || stored->qxUserId.empty()) co_return;
    UserInfo::SetCurrent(UserInfo(*stored));

    if (!GameConstant::IsKorean()) {
        UserInfoHandler::ChangeNickname(NewUserBody::RandomEnglishNickname());
        co_await SaveNewNickname();
    }
    if (userInfo_fromServer && UserInfo::userInfo) {
        userInfo_fromServer->_nickname = UserInfo::userInfo->_nickname;
    }
    UserInfoHandler::SaveUserInfo_inLocal();
}

engine::Routine ServerAPIManager::SaveTotalUserInfo() {
    if (!UserInfo::userInfo) co_return;  // nothing to upload before the record exists
    auto request = c_post_json_totalUserInfo =
        Make(api::kSaveUserInfo.str(), "", UserInfoSaver::GetJson_uploadBody());
    co_await request->Post_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    auto stored = UserInfo_temp::FromJsonText(data);
    if (!stored || stored->qxUserId.empty()) co_return;
    UserInfoSaver::InitUserInfo_lastSaved();
    EventHandler::Get().onSuccess_saveUserData.Raise();
}

engine::Routine ServerAPIManager::SaveNewNickname() {
    const std::string nickname = UserInfo::userInfo ? UserInfo::userInfo->nickname() : "";
    const std::string body = "{ \"qxUserId\" : " + DataProcesser::JsonString(RecordUserId()) +
                             ", \"qxNickName\" : " + DataProcesser::JsonString(nickname) + " }";
    auto request = c_post_json_newNickname = Make(api::kSaveUserInfo.str(), "", body);
    co_await request->Post_json();
}

engine::Routine ServerAPIManager::GetMyProfileInfo() {
    auto request = c_get_json_myProfileInfo = Make(api::kMyProfile.str(), UserIdQuery());
    co_await request->Get_json();
    std::string data;
    std::optional<UserProfile> profile;
    if (request->TryGetData(data)) profile = UserProfile::FromJsonText(data);
    if (profile) {
        MyProfile::SetFromServer(*profile);
    } else {
        MyProfile::BuildFromUserRecord(RecordUserId());
    }
    MyProfile::isRightData = true;
}

engine::Routine ServerAPIManager::GetRankInfo() {
    auto request = c_get_json_rankInfo = Make(api::kRankInfo.str(), UserIdQuery());
    co_await request->Get_json();
    std::string data;
    if (!request->TryGetData(data)) co_return;
    if (auto ranking = RankInfo::FromJsonText(data)) {
        RankInfo::rankInfo = std::make_shared<RankInfo>(std::move(*ranking));
    }
}

engine::Routine ServerAPIManager::SaveHighScore(int score) {
    const std::string body = "{ \"qxUserId\": " + DataProcesser::JsonString(RecordUserId()) +
                             ", \"qxLastScore\": " + std::to_string(score) + " }";
    auto request = c_post_json_highScore = Make(api::kSaveHighScore.str(), "", body);
    co_await request->Post_json();
}

}  // namespace qx
