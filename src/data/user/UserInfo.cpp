/*
 * Builds user records from three sources (blank defaults, new-user values, the server's form) and
 * installs one as the current record. SetCurrent replaces the shared record as a whole, then hooks
 * up UserLink, so content code reads the user through callbacks and holds no pointer to it. The
 * isTempData flag set by the constructors matters later, when ChooseUserInfo weighs a local record
 * against the server's.
 */
#include "data/user/UserInfo.h"

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/TextNumbers.h"
#include "data/UserLink.h"
#include "data/user/UserInfo_temp.h"

namespace qx {

void UserInfo::SetCurrent(UserInfo record) {
    // The former record is destroyed here, so a pointer or reference to it taken before this call
    // must not be used afterwards.
    userInfo = std::make_unique<UserInfo>(std::move(record));
    LinkToContent();
}

void UserInfo::LinkToContent() {
    // Each read looks the record up again: it is replaced as a whole at start-up
    // and by the cloud restore. Without one, the new record's values are given.
    UserLink::currPlaceNum = [] { return userInfo ? userInfo->currPlaceNum : 1; };
    UserLink::placePuzzleLevel = [] { return userInfo ? userInfo->placePuzzleLevel : 1; };
    UserLink::nickname = [] { return userInfo ? userInfo->nickname() : std::string(); };
    UserLink::highScore = [] { return userInfo ? userInfo->highScore : 0; };
    // Changes the record in memory without saving; with no current record the score is dropped.
    UserLink::setHighScore = [](int score) {
        if (userInfo) userInfo->highScore = score;
    };
}

UserInfo::UserInfo(const std::string& id) {
    ResetData(id);
}

// `id` must not refer to this record's own userId: the assignment below empties that string before
// it is read.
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
    // Marks the record as provisional: ChooseUserInfo lets any server record with a user id
    // replace it.
    isTempData = true;
}

// Fields not assigned here, such as canGetFever, lastRank and the settings, keep their zero
// defaults.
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
    // The server sends this one as text; text that does not parse counts as no fever.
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
    // Reads the field set just above, so the two lines must stay in this order.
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
    // Copying everything and then clearing the settings means a newly added field is copied
    // without a change here.
    UserInfo copy = other;
    copy.userSetting.clear();
    return copy;
}

std::string UserInfo::nickname() const {
    const auto& webName = GameConstant::webUserName();
    return webName.empty() ? _nickname : webName;
}

}  // namespace qx
