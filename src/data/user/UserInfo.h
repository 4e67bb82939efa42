#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qx {

struct UserInfo_temp;

// The user's whole progress and economy. Only UserInfoHandler changes the
// current record; times are local time texts "yyyy-MM-ddTHH:mm:ss".
struct UserInfo {
    // The current record; empty until the start-up chain has chosen one.
    static inline std::unique_ptr<UserInfo> userInfo;

    std::string userId;
    int lastScheduleNo = 0;
    int heartNum = 0;
    int rankTicketNum = 0;
    std::string heartCountStartTime;
    std::string feverStartTime;
    std::string rankTicketCountStartTime;
    int keyNum = 0;
    int coinNum = 0;
    int trophyNum = 0;
    int fever = 0;
    int placePuzzleLevel = 0;
    int currPuzzleLevel = 0;
    int puzzleLevel = 0;
    int guideClear = 0;
    std::string shareRewardTime;
    std::string adWatchingTime;
    std::string cloud_id;
    // Never holds a password: kept only so the record keeps its known shape.
    std::string cloud_pw;
    int alarm_on = 0;
    std::string fcmToken;
    std::vector<std::string> solvedWorkId;
    std::vector<std::string> nextWorkId;
    int openedPlaceNum = 0;
    int currPlaceNum = 0;
    int maximumPlaceNum = 0;
    std::string collectF;
    std::map<std::string, std::string> news;
    int modified = 0;
    bool isNewUser = false;
    int failCount = 0;
    int highScore = 0;
    int itmeId_profile = 0;
    std::string _nickname;
    std::map<std::string, int> userSetting;
    bool canGetFever = false;
    std::string userVersion;
    int normalModePlayTime = 0;
    int rankModePlayTime = 0;
    int normalModeClickButton = 0;
    int rankModeClickButton = 0;
    int accumDate = 0;
    bool receivedDailyReward = false;
    int nextWorkIdx = 0;
    int lastWorkIdx = 0;
    int lastRank = 0;
    bool isTempData = false;

    // Makes `record` the current one and lets the content records read it.
    static void SetCurrent(UserInfo record);
    // Points the content records' view of the user (UserLink) at whichever
    // record is current; SetCurrent does this too.
    static void LinkToContent();

    // An empty record: every field at its type's zero.
    UserInfo() = default;
    // A brand-new record for `id` (see ResetData).
    explicit UserInfo(const std::string& id);
    // The record as the server keeps it.
    explicit UserInfo(const UserInfo_temp& temp);
    // A copy of every field except the settings, which follow the preferences store.
    static UserInfo CopyOf(const UserInfo& other);

    // The values of a new user: full hearts whose timer starts now, three rank
    // tickets, the first place and puzzle.
    void ResetData(const std::string& id);

    // The web host's user name wins over the user's own nickname.
    std::string nickname() const;
    bool alarmOn() const { return alarm_on == 1; }

    friend bool operator==(const UserInfo&, const UserInfo&) = default;

    static void ResetForTest() { userInfo.reset(); }
};

// The local file "/UserInfo.json": every field under its own name except the
// two tables; `news` is rebuilt from `collectF` on reading. Missing keys keep
// the empty record's value; a value of the wrong type makes the file unreadable.
void to_json(nlohmann::json& json, const UserInfo& info);
void from_json(const nlohmann::json& json, UserInfo& info);

}  // namespace qx
