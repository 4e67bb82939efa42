#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qx {

// Wire: one ranking entry ("topScore" items, "myRanking", the own profile).
struct UserProfile_temp {
    int rank = 0;
    std::string qxUserId;
    std::string qxNickName;
    int qxHighScore = 0;
    std::string qxItemName;
};

struct UserProfile {
    int num = 0;
    int rank = 0;
    std::string userId;
    std::string nickName;
    int highScore = 0;
    std::string itemName;
    int id_profileItem = 1;

    UserProfile() = default;
    explicit UserProfile(const UserProfile_temp& temp);

    // Nothing when the record cannot be read.
    static std::optional<UserProfile> FromJson(const nlohmann::json& record);
    // The own profile answer (Temp_userProfile).
    static std::optional<UserProfile> FromJsonText(const std::string& text);
    // The first "|"-separated part whose leading item id is a profile picture
    // in the catalogue; 1 when none is.
    static int GetProfileId(const std::string& itemName);
};

// The weekly ranking: the top list and the user's own entry.
class RankInfo {
  public:
    std::vector<UserProfile> rank;
    UserProfile myProfile;
    bool hasMyProfile = false;

    // Also replaces the user's own profile (when one is set) and takes its best
    // score into the user record.
    static std::optional<RankInfo> FromJsonText(const std::string& text);

    static inline std::shared_ptr<RankInfo> rankInfo;
};

// The user's own ranking profile.
class MyProfile {
  public:
    static inline std::shared_ptr<UserProfile> myProfile;
    // True once the profile came from the server.
    static inline bool isRightData = false;

    static void SetFromServer(const UserProfile& profile);
    // When the profile cannot be downloaded: from the user record, unranked.
    static void BuildFromUserRecord(const std::string& userId);
    static void ResetForTest() {
        myProfile.reset();
        isRightData = false;
    }
};

}  // namespace qx
