/*
 * Reads one switch from the current user's settings, treating whatever is absent as on.
 */
#include "sound/SoundSettings.h"

#include "data/user/UserInfo.h"

namespace qx {

int SoundSetting(const std::string& key) {
    const UserInfo* user = UserInfo::userInfo.get();
    if (!user) return 1;
    auto it = user->userSetting.find(key);
    return it == user->userSetting.end() ? 1 : it->second;
}

}  // namespace qx
