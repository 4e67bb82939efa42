#include "data/user/UserInfo.h"

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/TextNumbers.h"
#include "data/user/UserInfo_temp.h"

namespace qx {

UserInfo::UserInfo(const std::string& id) {
    ResetData(id);
}

void UserInfo::ResetData(const std::string& id) {
    *this = UserInfo();
    userId = id;
    heartNum = GameConstant::MAX_HEART;
    rankTicketNum = GameConstant::MAX_RANKTICKET;
    heartCountStartTime = DataProcesser::Get_serverTime_fromDateTime(DateTime::Now());
    placePuzzleLevel = 1;
    puzzleLevel = 1;
    currPlaceNum = 1;
    maximumPlaceNum = 1;
    nextWorkIdx = 1;
    isNewUser = true;
    isTempData = true;
}

UserInfo::UserInfo(const UserInfo_temp& temp) {
    userId = temp.qxUserId;
    lastScheduleNo = temp.qxLastScheduleNo;
    heartNum = temp.qxHeartCnt;
    rankTicketNum = temp.qxRankTicketCnt;
    heartCountStartTime = temp.qxHeartCoolTime;
    feverStartTime = temp.qxFeverTime;
    rankTicketCountStartTime = temp.qxRankTicketCoolTime;
    keyNum = temp.qxKeyCnt;
    coinNum = temp.qxTicketCnt;
    trophyNum = temp.qxTrophyCnt;
    fever = ParseInt(temp.qxFever).value_or(0);
    placePuzzleLevel = temp.qxPlacePuzzleLevel;
    currPuzzleLevel = temp.qxCurrPuzzleLevel;
    puzzleLevel = temp.qxMaximumPuzzleLevel;
    guideClear = temp.qxGuideClear;
    shareRewardTime = temp.qxShareRewardTime;
    adWatchingTime = temp.qxAdvTime;
    cloud_id = temp.qxCloudId;
    alarm_on = temp.qxAlarmOnoff;
    fcmToken = temp.qxFcmToken;
    solvedWorkId = DataProcesser::Get_stringList_fromString(temp.qxSolvedWork);
    nextWorkId = DataProcesser::Get_stringList_fromString(temp.qxNextWork);
    openedPlaceNum = temp.qxOpenedPlaceNum;
    currPlaceNum = temp.qxCurrPlaceNum;
    maximumPlaceNum = temp.qxMaximumPlaceNum;
    collectF = temp.qxCollectF;
    news = DataProcesser::Get_stringDic_fromString(collectF);
    modified = temp.qxModified;
    failCount = temp.qxFailCount;
    highScore = temp.qxHighScore;
    _nickname = temp.qxNickName;
    userVersion = temp.qxMyCollection;
    normalModePlayTime = temp.qxNormalModePlayTime;
    rankModePlayTime = temp.qxRankModePlayTime;
    normalModeClickButton = temp.qxNormalModeClickButton;
    rankModeClickButton = temp.qxRankModeClickButton;
    accumDate = temp.qxAccumDate;
    // Only the exact text "N" says that today's reward has been taken.
    receivedDailyReward = temp.qxReceivedDailyReward == "N";
    nextWorkIdx = temp.qxNextWorkIdx;
    lastWorkIdx = temp.qxLastWorkIdx;
    isTempData = false;
}

UserInfo UserInfo::CopyOf(const UserInfo& other) {
    UserInfo copy = other;
    copy.userSetting.clear();
    return copy;
}

std::string UserInfo::nickname() const {
    const auto& webName = GameConstant::webUserName();
    return webName.empty() ? _nickname : webName;
}

}  // namespace qx
