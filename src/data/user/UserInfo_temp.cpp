/*
 * Converts between three shapes of the user record: the server's JSON, the flat UserInfo_temp and
 * the game's UserInfo. A download goes through FromJsonText, which locates the record in the
 * answer and lets from_json fill the struct; a post starts with From, whose result to_json writes
 * out. The keys are spelled out separately in from_json and to_json, so a new field has to be
 * added to both, and to From if it is to carry a value from the device.
 */
#include "data/user/UserInfo_temp.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DataProcesser.h"
#include "data/WireReader.h"
#include "data/user/UserInfo.h"

namespace qx {

using nlohmann::json;

// Reads the members through one WireReader and asks it for failures once, after the last read.
// When this throws, temp is already partly filled, so a caller has to discard it.
void from_json(const json& object, UserInfo_temp& temp) {
    WireReader in(object);
    // Clears what a reused target held before, so nothing of an earlier record survives.
    temp = UserInfo_temp();
    temp.qxUserId = in.Str("qxUserId");
    temp.qxLastScheduleNo = in.Int("qxLastScheduleNo");
    // The fallback repeats the struct's initialiser because the assignment overwrites that
    // initialiser even when the key is missing. Change both together; the same goes for qxFever
    // and qxAlarmOnoff.
    temp.qxHeartCnt = in.Int("qxHeartCnt", 5);
    temp.qxRankTicketCnt = in.Int("qxRankTicketCnt");
    temp.qxHeartCoolTime = in.Str("qxHeartCoolTime");
    temp.qxFeverTime = in.Str("qxFeverTime");
    temp.qxRankTicketCoolTime = in.Str("qxRankTicketCoolTime");
    temp.qxKeyCnt = in.Int("qxKeyCnt");
    temp.qxTicketCnt = in.Int("qxTicketCnt");
    temp.qxTrophyCnt = in.Int("qxTrophyCnt");
    temp.qxFever = in.Str("qxFever", "0");
    temp.qxPlacePuzzleLevel = in.Int("qxPlacePuzzleLevel");
    temp.qxCurrPuzzleLevel = in.Int("qxCurrPuzzleLevel");
    temp.qxMaximumPuzzleLevel = in.Int("qxMaximumPuzzleLevel");
    temp.qxGuideClear = in.Int("qxGuideClear");
    temp.qxShareRewardTime = in.Str("qxShareRewardTime");
    temp.qxAdvTime = in.Str("qxAdvTime");
    temp.qxCloudId = in.Str("qxCloudId");
    temp.qxAlarmOnoff = in.Int("qxAlarmOnoff", 1);
    temp.qxFcmToken = in.Str("qxFcmToken");
    temp.qxSolvedWork = in.Str("qxSolvedWork");
    temp.qxNextWork = in.Str("qxNextWork");
    temp.qxOpenedPlaceNum = in.Int("qxOpenedPlaceNum");
    temp.qxCurrPlaceNum = in.Int("qxCurrPlaceNum");
    temp.qxMaximumPlaceNum = in.Int("qxMaximumPlaceNum");
    temp.qxCollectF = in.Str("qxCollectF");
    temp.qxModified = in.Int("qxModified");
    temp.qxFailCount = in.Int("qxFailCount");
    temp.qxHighScore = in.Int("qxHighScore");
    temp.qxNickName = in.Str("qxNickName");
    temp.qxMyCollection = in.Str("qxMyCollection");
    temp.qxNormalModePlayTime = in.Int("qxNormalModePlayTime");
    temp.qxRankModePlayTime = in.Int("qxRankModePlayTime");
    temp.qxNormalModeClickButton = in.Int("qxNormalModeClickButton");
    temp.qxRankModeClickButton = in.Int("qxRankModeClickButton");
    temp.qxAccumDate = in.Int("qxAccumDate");
    temp.qxReceivedDailyReward = in.Str("qxReceivedDailyReward");
    temp.qxNextWorkIdx = in.Int("qxNextWorkIdx");
    temp.qxLastWorkIdx = in.Int("qxLastWorkIdx");
    temp.qxTutorial = in.Str("qxTutorial");
    temp.qxDupTicket = in.Int("qxDupTicket");
    if (!in.ok()) throw std::invalid_argument("the user record has a member of the wrong kind");
    // An unreadable time counts as the earliest moment, so an empty timer would make
    // UserState::heartTimeRemain credit a long row of finished periods at once. Starting from now
    // lets the first period run its full length.
    if (temp.qxHeartCoolTime.empty()) {
        temp.qxHeartCoolTime = DataProcesser::Get_serverTime_fromDateTime(DateTime::Now());
    }
}

std::optional<UserInfo_temp> UserInfo_temp::FromJsonText(const std::string& text) {
    auto answer = ParseJson(text);
    // The record is reached through the parsed answer, so answer has to stay alive until the
    // conversion below is done.
    const json* record = answer ? ResultData(*answer) : nullptr;
    if (!record) return std::nullopt;
    try {
        // The library finds from_json by argument-dependent lookup, which is why that function
        // lives in namespace qx beside the struct.
        return record->get<UserInfo_temp>();
    } catch (const std::exception&) {
        // A member of the wrong kind ends in the same empty result as text that does not parse, so
        // callers cannot tell the two apart.
        return std::nullopt;
    }
}

// Replaces whatever object held and writes every key, including those with empty texts and zeros.
// Each value keeps its member's type: qxFever goes out as a text and qxAlarmOnoff as a number,
// whereas UserInfoSaver quotes both.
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

// Copies field by field, since many names differ on the two sides: puzzleLevel goes out as
// qxMaximumPuzzleLevel and userVersion as qxMyCollection, as they do in UserInfoSaver. qxDupTicket
// has no source here and keeps its default of 0.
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
    // Coins travel under the ticket key; rank tickets have their own key above.
    temp.qxTicketCnt = info.coinNum;
    temp.qxTrophyCnt = info.trophyNum;
    // The number becomes text, so a fever of 1 is sent as "1".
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
    // Both id lists are flattened with the same ListToStr that UserInfoSaver uses, so a new user's
    // post and a later upload share one list format.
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
