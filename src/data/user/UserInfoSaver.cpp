/*
 * Turns the current user record into the JSON text of an upload and keeps a separate copy of that
 * record. FieldWriter appends one item at a time, each with its own leading comma, so the field
 * part is a fragment that becomes valid JSON once GetJson_uploadBody puts the user id in front.
 * Each method asks CurrentUser() afresh; without a record the texts come back empty and the copy
 * is null.
 */
#include "data/user/UserInfoSaver.h"

#include "data/DataProcesser.h"
#include "data/user/CurrentUser.h"

namespace qx {

namespace {

class FieldWriter {
  public:
    void Text(const char* key, const std::string& value) { Item(key, DataProcesser::JsonString(value)); }
    void Number(const char* key, int value) { Item(key, std::to_string(value)); }
    // Some fields are numbers that the server reads from a quoted text.
    void QuotedNumber(const char* key, int value) { Item(key, DataProcesser::JsonString(std::to_string(value))); }
    // Writes 3 as `: 3`; JSON allows the blank, so it still reads as a number.
    void SpacedNumber(const char* key, int value) { Item(key, " " + std::to_string(value)); }
    // Moves the text out, so call it once, after the last item.
    std::string Take() { return std::move(out_); }

  private:
    // The key goes out unescaped and must be plain, like the literals below, while the value must
    // already be JSON: "qxKeyCnt" with "3" appends `, "qxKeyCnt":3`.
    void Item(const char* key, const std::string& value) {
        out_ += ", \"";
        out_ += key;
        out_ += "\":";
        out_ += value;
    }
    std::string out_;
};

}  // namespace

std::string UserInfoSaver::GetJson_totalUserInfo() {
    const UserInfo* user = CurrentUser();
    if (!user) return {};
    FieldWriter w;
    w.Text("qxNickName", user->nickname());
    w.Number("qxHeartCnt", user->heartNum);
    w.Number("qxRankTicketCnt", user->rankTicketNum);
    w.Text("qxHeartCoolTime", user->heartCountStartTime);
    w.Text("qxRankTicketCoolTime", user->rankTicketCountStartTime);
    w.Text("qxFeverTime", user->feverStartTime);
    w.Number("qxKeyCnt", user->keyNum);
    w.Number("qxTicketCnt", user->coinNum);
    w.Number("qxTrophyCnt", user->trophyNum);
    w.Number("qxCurrPuzzleLevel", user->currPuzzleLevel);
    w.Number("qxMaximumPuzzleLevel", user->puzzleLevel);
    w.Number("qxGuideClear", user->guideClear);
    w.QuotedNumber("qxFever", user->fever);
    w.Text("qxAdvTime", user->adWatchingTime);
    w.Text("qxShareRewardTime", user->shareRewardTime);
    w.Text("qxCloudId", user->cloud_id);
    w.QuotedNumber("qxAlarmOnoff", user->alarm_on);
    w.Text("qxFcmToken", user->fcmToken);
    w.Text("qxSolvedWork", DataProcesser::ListToStr(user->solvedWorkId));
    w.Text("qxNextWork", DataProcesser::ListToStr(user->nextWorkId));
    w.Number("qxCurrPlaceNum", user->currPlaceNum);
    w.Number("qxMaximumPlaceNum", user->maximumPlaceNum);
    w.Number("qxOpendPlaceNum", user->openedPlaceNum);
    w.Text("qxCollectF", DataProcesser::GetString_fromDic(user->news));
    w.Text("qxTutorial", "T");
    w.Text("qxMyCollection", user->userVersion);
    w.Number("qxNormalModePlayTime", user->normalModePlayTime);
    w.Number("qxRankModePlayTime", user->rankModePlayTime);
    w.Number("qxNormalModeClickButton", user->normalModeClickButton);
    w.Number("qxRankModeClickButton", user->rankModeClickButton);
    w.Number("qxPlacePuzzleLevel", user->placePuzzleLevel);
    w.Number("qxLastScheduleNo", user->lastScheduleNo);
    w.SpacedNumber("qxNextWorkIdx", user->nextWorkIdx);
    w.SpacedNumber("qxLastWorkIdx", user->lastWorkIdx);
    return w.Take();
}

std::string UserInfoSaver::GetJson_uploadBody() {
    const UserInfo* user = CurrentUser();
    if (!user) return {};
    // The comma after the user id comes from the first item of the field part; adding one here
    // would break the JSON.
    return "{ \"qxUserId\" : " + DataProcesser::JsonString(user->userId) + "   " + GetJson_totalUserInfo() + "  }";
}

void UserInfoSaver::InitUserInfo_lastSaved() {
    const UserInfo* user = CurrentUser();
    // The assignment frees the earlier copy. Readers must expect null, which is what a missing
    // record leaves.
    userInfo_lastSaved = user ? std::make_unique<UserInfo>(UserInfo::CopyOf(*user)) : nullptr;
}

}  // namespace qx
