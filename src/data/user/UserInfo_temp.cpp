#include "data/user/UserInfo_temp.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/DataProcesser.h"
#include "data/TextNumbers.h"
#include "data/user/UserInfo.h"

namespace qx {

namespace {

using nlohmann::json;

// A JSON number (truncated, clamped to int) or a text holding a whole number.
// Anything else leaves `out` at its default.
void ReadInt(const json& object, const char* key, int& out) {
    auto found = object.find(key);
    if (found == object.end()) return;
    if (found->is_number_unsigned()) {
        out = static_cast<int>(
            std::min<unsigned long long>(found->get<unsigned long long>(), INT_MAX));
    } else if (found->is_number_integer()) {
        out = static_cast<int>(std::clamp<long long>(found->get<long long>(), INT_MIN, INT_MAX));
    } else if (found->is_number_float()) {
        double value = found->get<double>();
        if (std::isfinite(value)) {
            out = static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
        }
    } else if (found->is_string()) {
        if (auto value = ParseInt(found->get_ref<const std::string&>())) out = *value;
    }
}

// A JSON text as it is, or a number written as text; null and others keep the default.
void ReadText(const json& object, const char* key, std::string& out) {
    auto found = object.find(key);
    if (found == object.end()) return;
    if (found->is_string()) {
        out = found->get<std::string>();
    } else if (found->is_number()) {
        out = found->dump();
    }
}

}  // namespace

void from_json(const json& object, UserInfo_temp& temp) {
    temp = UserInfo_temp();
    if (!object.is_object()) return;
    ReadText(object, "qxUserId", temp.qxUserId);
    ReadInt(object, "qxLastScheduleNo", temp.qxLastScheduleNo);
    ReadInt(object, "qxHeartCnt", temp.qxHeartCnt);
    ReadInt(object, "qxRankTicketCnt", temp.qxRankTicketCnt);
    ReadText(object, "qxHeartCoolTime", temp.qxHeartCoolTime);
    ReadText(object, "qxFeverTime", temp.qxFeverTime);
    ReadText(object, "qxRankTicketCoolTime", temp.qxRankTicketCoolTime);
    ReadInt(object, "qxKeyCnt", temp.qxKeyCnt);
    ReadInt(object, "qxTicketCnt", temp.qxTicketCnt);
    ReadInt(object, "qxTrophyCnt", temp.qxTrophyCnt);
    ReadText(object, "qxFever", temp.qxFever);
    ReadInt(object, "qxPlacePuzzleLevel", temp.qxPlacePuzzleLevel);
    ReadInt(object, "qxCurrPuzzleLevel", temp.qxCurrPuzzleLevel);
    ReadInt(object, "qxMaximumPuzzleLevel", temp.qxMaximumPuzzleLevel);
    ReadInt(object, "qxGuideClear", temp.qxGuideClear);
    ReadText(object, "qxShareRewardTime", temp.qxShareRewardTime);
    ReadText(object, "qxAdvTime", temp.qxAdvTime);
    ReadText(object, "qxCloudId", temp.qxCloudId);
    ReadInt(object, "qxAlarmOnoff", temp.qxAlarmOnoff);
    ReadText(object, "qxFcmToken", temp.qxFcmToken);
    ReadText(object, "qxSolvedWork", temp.qxSolvedWork);
    ReadText(object, "qxNextWork", temp.qxNextWork);
    ReadInt(object, "qxOpenedPlaceNum", temp.qxOpenedPlaceNum);
    ReadInt(object, "qxCurrPlaceNum", temp.qxCurrPlaceNum);
    ReadInt(object, "qxMaximumPlaceNum", temp.qxMaximumPlaceNum);
    ReadText(object, "qxCollectF", temp.qxCollectF);
    ReadInt(object, "qxModified", temp.qxModified);
    ReadInt(object, "qxFailCount", temp.qxFailCount);
    ReadInt(object, "qxHighScore", temp.qxHighScore);
    ReadText(object, "qxNickName", temp.qxNickName);
    ReadText(object, "qxMyCollection", temp.qxMyCollection);
    ReadInt(object, "qxNormalModePlayTime", temp.qxNormalModePlayTime);
    ReadInt(object, "qxRankModePlayTime", temp.qxRankModePlayTime);
    ReadInt(object, "qxNormalModeClickButton", temp.qxNormalModeClickButton);
    ReadInt(object, "qxRankModeClickButton", temp.qxRankModeClickButton);
    ReadInt(object, "qxAccumDate", temp.qxAccumDate);
    ReadText(object, "qxReceivedDailyReward", temp.qxReceivedDailyReward);
    ReadInt(object, "qxNextWorkIdx", temp.qxNextWorkIdx);
    ReadInt(object, "qxLastWorkIdx", temp.qxLastWorkIdx);
    ReadText(object, "qxTutorial", temp.qxTutorial);
    ReadInt(object, "qxDupTicket", temp.qxDupTicket);
    if (temp.qxHeartCoolTime.empty()) {
        temp.qxHeartCoolTime = DataProcesser::Get_serverTime_fromDateTime(DateTime::Now());
    }
}

void to_json(json& object, const UserInfo_temp& temp) {
    object = json{
        {"qxUserId", temp.qxUserId},
        {"qxLastScheduleNo", temp.qxLastScheduleNo},
        {"qxHeartCnt", temp.qxHeartCnt},
        {"qxRankTicketCnt", temp.qxRankTicketCnt},
        {"qxHeartCoolTime", temp.qxHeartCoolTime},
        {"qxFeverTime", temp.qxFeverTime},
        {"qxRankTicketCoolTime", temp.qxRankTicketCoolTime},
        {"qxKeyCnt", temp.qxKeyCnt},
        {"qxTicketCnt", temp.qxTicketCnt},
        {"qxTrophyCnt", temp.qxTrophyCnt},
        {"qxFever", temp.qxFever},
        {"qxPlacePuzzleLevel", temp.qxPlacePuzzleLevel},
        {"qxCurrPuzzleLevel", temp.qxCurrPuzzleLevel},
        {"qxMaximumPuzzleLevel", temp.qxMaximumPuzzleLevel},
        {"qxGuideClear", temp.qxGuideClear},
        {"qxShareRewardTime", temp.qxShareRewardTime},
        {"qxAdvTime", temp.qxAdvTime},
        {"qxCloudId", temp.qxCloudId},
        {"qxAlarmOnoff", temp.qxAlarmOnoff},
        {"qxFcmToken", temp.qxFcmToken},
        {"qxSolvedWork", temp.qxSolvedWork},
        {"qxNextWork", temp.qxNextWork},
        {"qxOpenedPlaceNum", temp.qxOpenedPlaceNum},
        {"qxCurrPlaceNum", temp.qxCurrPlaceNum},
        {"qxMaximumPlaceNum", temp.qxMaximumPlaceNum},
        {"qxCollectF", temp.qxCollectF},
        {"qxModified", temp.qxModified},
        {"qxFailCount", temp.qxFailCount},
        {"qxHighScore", temp.qxHighScore},
        {"qxNickName", temp.qxNickName},
        {"qxMyCollection", temp.qxMyCollection},
        {"qxNormalModePlayTime", temp.qxNormalModePlayTime},
        {"qxRankModePlayTime", temp.qxRankModePlayTime},
        {"qxNormalModeClickButton", temp.qxNormalModeClickButton},
        {"qxRankModeClickButton", temp.qxRankModeClickButton},
        {"qxAccumDate", temp.qxAccumDate},
        {"qxReceivedDailyReward", temp.qxReceivedDailyReward},
        {"qxNextWorkIdx", temp.qxNextWorkIdx},
        {"qxLastWorkIdx", temp.qxLastWorkIdx},
        {"qxTutorial", temp.qxTutorial},
        {"qxDupTicket", temp.qxDupTicket},
    };
}

UserInfo_temp UserInfo_temp::From(const UserInfo& info) {
    UserInfo_temp temp;
    temp.qxUserId = info.userId;
    temp.qxLastScheduleNo = info.lastScheduleNo;
    temp.qxHeartCnt = info.heartNum;
    temp.qxRankTicketCnt = info.rankTicketNum;
    temp.qxHeartCoolTime = info.heartCountStartTime;
    temp.qxFeverTime = info.feverStartTime;
    temp.qxRankTicketCoolTime = info.rankTicketCountStartTime;
    temp.qxKeyCnt = info.keyNum;
    temp.qxTicketCnt = info.coinNum;
    temp.qxTrophyCnt = info.trophyNum;
    temp.qxFever = std::to_string(info.fever);
    temp.qxPlacePuzzleLevel = info.placePuzzleLevel;
    temp.qxCurrPuzzleLevel = info.currPuzzleLevel;
    temp.qxMaximumPuzzleLevel = info.puzzleLevel;
    temp.qxGuideClear = info.guideClear;
    temp.qxShareRewardTime = info.shareRewardTime;
    temp.qxAdvTime = info.adWatchingTime;
    temp.qxCloudId = info.cloud_id;
    temp.qxAlarmOnoff = info.alarm_on;
    temp.qxFcmToken = info.fcmToken;
    temp.qxSolvedWork = DataProcesser::ListToStr(info.solvedWorkId);
    temp.qxNextWork = DataProcesser::ListToStr(info.nextWorkId);
    temp.qxOpenedPlaceNum = info.openedPlaceNum;
    temp.qxCurrPlaceNum = info.currPlaceNum;
    temp.qxMaximumPlaceNum = info.maximumPlaceNum;
    temp.qxCollectF = info.collectF;
    temp.qxModified = info.modified;
    temp.qxFailCount = info.failCount;
    temp.qxHighScore = info.highScore;
    temp.qxNickName = info.nickname();
    temp.qxMyCollection = info.userVersion;
    temp.qxNormalModePlayTime = info.normalModePlayTime;
    temp.qxRankModePlayTime = info.rankModePlayTime;
    temp.qxNormalModeClickButton = info.normalModeClickButton;
    temp.qxRankModeClickButton = info.rankModeClickButton;
    temp.qxAccumDate = info.accumDate;
    temp.qxReceivedDailyReward = info.receivedDailyReward ? "N" : "Y";
    temp.qxNextWorkIdx = info.nextWorkIdx;
    temp.qxLastWorkIdx = info.lastWorkIdx;
    temp.qxTutorial = "T";
    return temp;
}

}  // namespace qx
