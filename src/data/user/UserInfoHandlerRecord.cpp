// The record's lifecycle, settings, news markers, profile and one-off times.
#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/LocalDataHandler.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserInfoHandler.h"

namespace qx {

// Runs after a record has become current, since each step works on that record. The save at the
// end writes the chosen record to the local file.
void UserInfoHandler::InitUserInfo() {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->news = DataProcesser::Get_stringDic_fromString(user->collectF);
    LoadUserSetting();
    SaveUserInfo_inLocal();
}

void UserInfoHandler::LoadUserSetting() {
    UserInfo* user = CurrentUser();
    if (!user) return;
    // Emptied first so that settings of an earlier load do not linger beside those read from the
    // cache.
    user->userSetting = {};
    LocalDataHandler::LoadSettingCache(user->userSetting);
}

// Settings go to the preferences cache one by one. "alarm" is also mirrored in alarm_on, which
// belongs to the record and therefore needs a record save.
void UserInfoHandler::SaveUserSetting(const std::string& key, int on) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    if (key == "alarm") {
        auto current = user->userSetting.find("alarm");
        // The old value must be read before the assignment further down, or a change would never
        // be noticed. An alarm setting not stored yet counts as changed.
        if (current == user->userSetting.end() || current->second != on) {
            user->alarm_on = on;
            SaveUserInfo_inLocal();
        }
    }
    user->userSetting[key] = on;
    LocalDataHandler::SaveSettingCache(key, on);
}

void UserInfoHandler::SaveUserInfo_inLocal() {
    UserInfo* user = CurrentUser();
    if (!user) return;
    // A failed write is not fatal: the record in memory stays authoritative
    // and the next save writes it whole.
    if (!LocalDataHandler::SaveJson(GameConstant::path_userInfo(), *user)) {
        engine::Log::Warning("UserInfo.json could not be written");
        return;
    }
    onSaved_local.Raise();
}

std::optional<UserInfo> UserInfoHandler::LoadUserInfo_inLocal() {
    return LocalDataHandler::LoadJson<UserInfo>(GameConstant::path_userInfo());
}

// When both records count, the server's wins if its modified is 1 or if the local one is
// provisional; otherwise local progress is kept. With a single usable record that one is taken,
// and with none a new user is created.
void UserInfoHandler::ChooseUserInfo(std::optional<UserInfo> local,
                                     std::optional<UserInfo> server) {
    bool localCounts = local && !local->userId.empty();
    bool serverCounts = server && !server->userId.empty();
    if (serverCounts && localCounts) {
        bool serverWins = server->modified == 1 || local->isTempData;
        UserInfo chosen = serverWins ? std::move(*server) : std::move(*local);
        // The daily reward state always follows the server.
        const UserInfo& fromServer = serverWins ? chosen : *server;
        chosen.accumDate = fromServer.accumDate;
        chosen.receivedDailyReward = fromServer.receivedDailyReward;
        UserInfo::SetCurrent(std::move(chosen));
    } else if (serverCounts) {
        UserInfo::SetCurrent(std::move(*server));
    } else if (localCounts) {
        UserInfo::SetCurrent(std::move(*local));
    } else {
        UserInfo::SetCurrent(UserInfo(GameConstant::currId()));
    }
    // Must come after SetCurrent: without a current record InitUserInfo returns at once.
    InitUserInfo();
}

void UserInfoHandler::SetGuideFlag(int flag) {
    if (UserInfo* user = CurrentUser()) {
        user->guideClear = flag;
        SaveUserInfo_inLocal();
    }
}

void UserInfoHandler::GuideClear() {
    SetGuideFlag(1);
}

void UserInfoHandler::UpdateAdTime() {
    if (UserInfo* user = CurrentUser()) {
        user->adWatchingTime = NowText();
        SaveUserInfo_inLocal();
    }
}

// Only the id is stored.
void UserInfoHandler::SaveCloudInfo(const std::string& id, const std::string& /*pw*/) {
    // The password stays with the cloud account: the record never holds one.
    if (UserInfo* user = CurrentUser()) {
        user->cloud_id = id;
        SaveUserInfo_inLocal();
    }
}

void UserInfoHandler::AddNews(const std::string& key, const std::string& value) {
    if (UserInfo* user = CurrentUser()) {
        // emplace keeps an existing entry: adding "a" with "2" when "a" already holds "1" leaves
        // "1". To change a value, remove the key first.
        user->news.emplace(key, value);
        // The text must be rebuilt after each change to the table, because the file stores
        // collectF and the table is derived from it on loading.
        user->collectF = DataProcesser::GetString_fromDic(user->news);
        SaveUserInfo_inLocal();
    }
}

void UserInfoHandler::RemoveNews(const std::string& key) {
    if (UserInfo* user = CurrentUser()) {
        // Erasing an unknown key changes nothing, and the record is still saved.
        user->news.erase(key);
        user->collectF = DataProcesser::GetString_fromDic(user->news);
        SaveUserInfo_inLocal();
    }
}

// nickname() goes on returning the web host's name while there is one.
void UserInfoHandler::ChangeNickname(const std::string& newNickname) {
    if (UserInfo* user = CurrentUser()) {
        user->_nickname = newNickname;
        SaveUserInfo_inLocal();
    }
}

void UserInfoHandler::ChangeProfile(int itemId) {
    if (UserInfo* user = CurrentUser()) {
        user->itmeId_profile = itemId;
        SaveUserInfo_inLocal();
    }
}

// The flag belongs to GameConstant, not to the record, so it drops even when no record is current.
void UserInfoHandler::SetTutorialClear() {
    GameConstant::ToDoTutorial = false;
    SaveUserInfo_inLocal();
}

void UserInfoHandler::UpdateShareRewardTime() {
    if (UserInfo* user = CurrentUser()) {
        user->shareRewardTime = NowText();
        SaveUserInfo_inLocal();
    }
}

}  // namespace qx
