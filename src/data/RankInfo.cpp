/*
 * Reads ranking entries and the user's own profile from JSON, and keeps the own profile in step
 * with the user record. RankInfo and the profile answer share UserProfile::FromJson, so an entry
 * is checked and built in the same way in both. When no profile can be downloaded, one is built
 * from the user record instead.
 */
#include "data/RankInfo.h"

#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "data/TextNumbers.h"
#include "data/UserLink.h"
#include "data/WireReader.h"

namespace qx {

UserProfile::UserProfile(const UserProfile_temp& temp)
    : num(temp.rank),
      rank(temp.rank),
      userId(temp.qxUserId),
      nickName(temp.qxNickName),
      highScore(temp.qxHighScore),
      itemName(temp.qxItemName),
      id_profileItem(GetProfileId(temp.qxItemName)) {
    // The user's own entry may arrive without a nickname and then takes the local one. The check
    // for an empty userId keeps an entry without an id from matching an empty current id.
    if (nickName.empty() && !userId.empty() && userId == GameConstant::currId()) {
        nickName = UserLink::Nickname();
    }
}

std::optional<UserProfile> UserProfile::FromJson(const nlohmann::json& record) {
    WireReader in(record);
    UserProfile_temp temp;
    temp.rank = in.Int("rank");
    temp.qxUserId = in.Str("qxUserId");
    temp.qxNickName = in.Str("qxNickName");
    temp.qxHighScore = in.Int("qxHighScore");
    temp.qxItemName = in.Str("qxItemName");
    if (!in.ok()) return std::nullopt;
    return UserProfile(temp);
}

std::optional<UserProfile> UserProfile::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data) return std::nullopt;
    return FromJson(*data);
}

// Parts are tried in text order. With "7,1|12,3", where 7 is another kind of item and 12 a profile
// picture, the result is 12. Parts without a comma, without a readable number or unknown to the
// catalogue are passed over.
int UserProfile::GetProfileId(const std::string& itemName) {
    constexpr int kDefault = GameConstant::ITEMID_PROFILE_DEFAULT_1;
    const auto& catalogue = ItemInfoManager::iim;
    if (!catalogue) return kDefault;
    for (const auto& part : SplitText(itemName, '|')) {
        auto comma = part.find(',');
        if (comma == std::string::npos) continue;
        auto id = ParseInt(std::string_view(part).substr(0, comma));
        if (!id) continue;
        auto* item = catalogue->items.Find(*id);
        if (item && (*item)->type == GameConstant::ITEM_TYPE_PROFILE) return *id;
    }
    return kDefault;
}

std::optional<RankInfo> RankInfo::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data || !data->is_object()) return std::nullopt;
    RankInfo info;
    // An absent or null list leaves rank empty, but any other non-array value rejects the answer.
    if (auto top = data->find("topScore"); top != data->end() && !top->is_null()) {
        if (!top->is_array()) return std::nullopt;
        for (const auto& entry : *top) {
            auto profile = UserProfile::FromJson(entry);
            if (!profile) return std::nullopt;
            info.rank.push_back(std::move(*profile));
        }
    }
    if (auto mine = data->find("myRanking"); mine != data->end() && !mine->is_null()) {
        auto profile = UserProfile::FromJson(*mine);
        if (!profile) return std::nullopt;
        info.myProfile = std::move(*profile);
        info.hasMyProfile = true;
    }
    // Without its own entry the answer says nothing about the user's best score,
    // which must then not be overwritten with zero.
    if (info.hasMyProfile) {
        // Shared state changes only here, after every entry has been read, so a rejected answer
        // leaves the profile and the best score as they were.
        if (MyProfile::myProfile)
            MyProfile::myProfile = std::make_shared<UserProfile>(info.myProfile);
        UserLink::SetHighScore(info.myProfile.highScore);
    }
    return info;
}

void MyProfile::SetFromServer(const UserProfile& profile) {
    myProfile = std::make_shared<UserProfile>(profile);
    isRightData = true;
}

void MyProfile::BuildFromUserRecord(const std::string& userId) {
    auto profile = std::make_shared<UserProfile>();
    profile->num = 0;
    profile->userId = userId;
    profile->nickName = UserLink::Nickname();
    profile->highScore = UserLink::HighScore();
    // -1 marks the profile as unranked.
    profile->rank = -1;
    profile->id_profileItem = GameConstant::ITEMID_PROFILE_DEFAULT_1;
    myProfile = profile;
}

}  // namespace qx
