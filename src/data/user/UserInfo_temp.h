#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace qx {

struct UserInfo;

// The user record as the server sends it (and as a new user is posted), under
// the server's keys. Numbers arrive as JSON numbers or digit strings.
struct UserInfo_temp {
    std::string qxUserId;
    int qxLastScheduleNo = 0;
    int qxHeartCnt = 5;
    int qxRankTicketCnt = 0;
    std::string qxHeartCoolTime;
    std::string qxFeverTime;
    std::string qxRankTicketCoolTime;
    int qxKeyCnt = 0;
    int qxTicketCnt = 0;
    int qxTrophyCnt = 0;
    std::string qxFever = "0";
    int qxPlacePuzzleLevel = 0;
    int qxCurrPuzzleLevel = 0;
    int qxMaximumPuzzleLevel = 0;
    int qxGuideClear = 0;
    std::string qxShareRewardTime;
    std::string qxAdvTime;
    std::string qxCloudId;
    int qxAlarmOnoff = 1;
    std::string qxFcmToken;
    std::string qxSolvedWork;
    std::string qxNextWork;
    int qxOpenedPlaceNum = 0;
    int qxCurrPlaceNum = 0;
    int qxMaximumPlaceNum = 0;
    std::string qxCollectF;
    int qxModified = 0;
    int qxFailCount = 0;
    int qxHighScore = 0;
    std::string qxNickName;
    std::string qxMyCollection;
    int qxNormalModePlayTime = 0;
    int qxRankModePlayTime = 0;
    int qxNormalModeClickButton = 0;
    int qxRankModeClickButton = 0;
    int qxAccumDate = 0;
    std::string qxReceivedDailyReward;
    int qxNextWorkIdx = 0;
    int qxLastWorkIdx = 0;
    std::string qxTutorial;
    int qxDupTicket = 0;

    // The record inside a user download answer ({"resultData": {...}}); nothing
    // when there is none or it cannot be read.
    static std::optional<UserInfo_temp> FromJsonText(const std::string& text);
    // The shape in which a record made on this device is posted as a new user.
    static UserInfo_temp From(const UserInfo& info);
};

// Reading takes the defaults above for missing or null keys, and the current
// time for an empty heart timer. A member of a kind that cannot be read throws.
void from_json(const nlohmann::json& json, UserInfo_temp& temp);
void to_json(nlohmann::json& json, const UserInfo_temp& temp);

}  // namespace qx
