/*
 * Turns a user record into the JSON text that registers it, and draws a random nickname for a
 * newcomer. Build feeds the record's fields one by one to a small text builder, so the order of
 * the calls is the order of the members in the body. The nickname draw is separate from this and
 * touches no record.
 */
#include "net/NewUserBody.h"

#include <cstdint>

#include "data/DataProcesser.h"
#include "data/user/UserInfo.h"
#include "platform/Services.h"

namespace qx {

namespace {

// Appends "key":value members, separated by commas.
class MemberList {
  public:
    void Text(const char* key, const std::string& value) {
        Key(key);
        text_ += DataProcesser::JsonString(value);
    }
    void Number(const char* key, long long value) {
        Key(key);
        text_ += std::to_string(value);
    }
    std::string Object() const { return "{" + text_ + "}"; }

  private:
    // Empty text means that this is the first member, so no comma goes before it. Text("a", "b")
    // followed by Number("n", 5) gives {"a":"b","n":5}.
    void Key(const char* key) {
        if (!text_.empty()) text_ += ",";
        text_ += DataProcesser::JsonString(key) + ":";
    }
    std::string text_;
};

}  // namespace

const std::array<const char*, 21> NewUserBody::ENGLISH_NICKNAMES = {
    "Muffin",     "Bubbles", "Marshmallow", "Pippin",    "Biscuit", "Clover",    "Mocha",
    "Tinkerbell", "Pudding", "Waffles",     "Jellybean", "Cupcake", "Nugget",    "Peach",
    "Cinnamon",   "Olive",   "Popcorn",     "Pimmo",     "Mochi",   "Bumblebee", "Toffee"};

// A member added or removed here changes the count that MEMBER_COUNT states. Some members are
// fixed values and ignore the record: qxTutorial is "T", qxMyCollection and qxReceivedDailyReward
// are empty, and qxDupTicket, qxModified and the two work indexes are 0.
std::string NewUserBody::Build(const UserInfo& user) {
    MemberList m;
    m.Number("qxLastScheduleNo", user.lastScheduleNo);
    m.Text("qxNickName", user.nickname());
    m.Text("qxAdvTime", user.adWatchingTime);
    m.Number("qxHeartCnt", user.heartNum);
    m.Text("qxHeartCoolTime", user.heartCountStartTime);
    m.Number("qxRankTicketCnt", user.rankTicketNum);
    m.Text("qxRankTicketCoolTime", user.rankTicketCountStartTime);
    // Sent as text, although the other counters go out as bare numbers.
    m.Text("qxFever", std::to_string(user.fever));
    m.Text("qxFeverTime", user.feverStartTime);
    m.Text("qxShareRewardTime", user.shareRewardTime);
    m.Number("qxKeyCnt", user.keyNum);
    m.Number("qxTicketCnt", user.coinNum);
    m.Number("qxTrophyCnt", user.trophyNum);
    m.Number("qxPlacePuzzleLevel", user.placePuzzleLevel);
    m.Number("qxCurrPuzzleLevel", user.currPuzzleLevel);
    m.Number("qxMaximumPuzzleLevel", user.puzzleLevel);
    m.Text("qxTutorial", "T");
    m.Number("qxGuideClear", user.guideClear);
    m.Number("qxAlarmOnoff", user.alarm_on);
    m.Text("qxUserId", user.userId);
    m.Text("qxCloudId", user.cloud_id);
    m.Text("qxMyCollection", "");
    m.Text("qxCollectF", user.collectF);
    m.Number("qxDupTicket", 0);
    m.Text("qxFcmToken", user.fcmToken);
    m.Number("qxModified", 0);
    m.Text("qxSolvedWork", DataProcesser::ListToStr(user.solvedWorkId));
    m.Text("qxNextWork", DataProcesser::ListToStr(user.nextWorkId));
    m.Number("qxOpenedPlaceNum", user.openedPlaceNum);
    m.Number("qxCurrPlaceNum", user.currPlaceNum);
    m.Number("qxMaximumPlaceNum", user.maximumPlaceNum);
    m.Number("qxFailCount", user.failCount);
    m.Number("qxHighScore", user.highScore);
    m.Number("qxNormalModePlayTime", user.normalModePlayTime);
    m.Number("qxRankModePlayTime", user.rankModePlayTime);
    m.Number("qxNormalModeClickButton", user.normalModeClickButton);
    m.Number("qxRankModeClickButton", user.rankModeClickButton);
    m.Number("qxAccumDate", user.accumDate);
    m.Text("qxReceivedDailyReward", "");
    m.Number("qxNextWorkIdx", 0);
    m.Number("qxLastWorkIdx", 0);
    return m.Object();
}

// With 21 names, UINT32_MAX % 21 is 3, so limit is 4294967292, a multiple of 21. The four values
// from there up are drawn again; without that, the first names would come up slightly more often.
std::string NewUserBody::RandomEnglishNickname() {
    constexpr std::uint32_t count = ENGLISH_NICKNAMES.size();
    // Values in the uneven tail of the 32-bit range are drawn again.
    constexpr std::uint32_t limit = UINT32_MAX - UINT32_MAX % count;
    for (;;) {
        auto bytes = platform::Services::random().Bytes(4);
        std::uint32_t value = 0;
        // The first byte ends up most significant. Bytes 0, 0, 1, 2 give 258, and 258 % 21 is 6,
        // which picks "Mocha".
        for (auto byte : bytes) value = value << 8 | byte;
        if (value < limit) return ENGLISH_NICKNAMES[value % count];
    }
}

}  // namespace qx
