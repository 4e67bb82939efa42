/*
 * Derives the answers about the user from the current record each time they are asked for, without
 * caching them. Timers are stored as the text of their start time, and SecondsUntilEnd turns start
 * plus period into the seconds left. When a timer has run out, the change to the record is handed
 * to UserInfoHandler rather than made here.
 */
#include "data/user/UserState.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/TextNumbers.h"
#include "data/TotalInfo.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserInfoHandler.h"

namespace qx {

namespace {

UserInfo* Current() {
    return CurrentUser();
}

// Seconds from now until `timeText` + `period`; 64 bits, since an unreadable
// time means the earliest moment, some 6e10 seconds ago.
std::int64_t SecondsUntilEnd(const std::string& timeText, int period) {
    DateTime end = DataProcesser::Get_dateTime_fromServerTime(timeText).AddSeconds(period);
    return (end - DateTime::Now()).count();
}

// Puzzles of the current place; nothing when the place is unknown.
std::optional<int> CurrentPlacePuzzleCount() {
    auto place = TotalInfo::GetCurrPlaceInfo();
    if (!place) return std::nullopt;
    return static_cast<int>(place->puzzles.size());
}

}  // namespace

bool UserState::IsFullHeart() {
    // Five hearts or more count as full. This literal is separate from GameConstant::MAX_HEART,
    // which caps the crediting in heartTimeRemain.
    return Current() && Current()->heartNum > 4;
}

bool UserState::IsFeverTime() {
    return Current() && Current()->fever > 0;
}

int UserState::heartTimeRemain() {
    UserInfo* user = Current();
    if (!user) return 0;
    std::int64_t remaining = SecondsUntilEnd(user->heartCountStartTime, HEART_CHARGETIME);
    if (remaining > 0 || IsFullHeart())
        return DataProcesser::ClampToIntSeconds(TimeSpan(remaining));

    // The leading 1 is the period that has just ended. With 2 hearts and an end 3000 seconds ago,
    // gained is 1 + 3000 / 2400 = 2 and carried is 600.
    std::int64_t over = -remaining;
    std::int64_t gained = 1 + over / HEART_CHARGETIME;
    // Limits the total rather than the gain. An unreadable time yields about 25 million periods,
    // and the result still stops at MAX_HEART.
    std::int64_t target =
        std::clamp<std::int64_t>(user->heartNum + gained, 0, GameConstant::MAX_HEART);
    // The part of a period already elapsed carries over into the next one.
    int carried = static_cast<int>(over % HEART_CHARGETIME);
    std::int64_t change = target - user->heartNum;
    UserInfoHandler::ChangeHeartNum(
        static_cast<int>(std::clamp<std::int64_t>(change, INT_MIN, INT_MAX)), -carried, true);
    return DataProcesser::ClampToIntSeconds(TimeSpan(remaining));
}

int UserState::feverTimeRemain() {
    UserInfo* user = Current();
    if (!user) return 0;
    std::int64_t remaining = SecondsUntilEnd(user->feverStartTime, FEVER_DURATION);
    // The fever check keeps an already finished fever from being finished again on later calls.
    if (IsFeverTime() && remaining <= 0) UserInfoHandler::FinishFever();
    return DataProcesser::ClampToIntSeconds(TimeSpan(remaining));
}

int UserState::progress_maximumPlace() {
    UserInfo* user = Current();
    if (!user) return 0;
    // A work id starts with its place number: "3_12" counts for place 3, and so does a bare "3".
    // Ids without a readable number are left out.
    return static_cast<int>(std::count_if(
        user->solvedWorkId.begin(), user->solvedWorkId.end(), [user](const std::string& workId) {
            if (workId.empty()) return false;
            auto placeNo = ParseInt(workId.substr(0, workId.find('_')));
            return placeNo && *placeNo == user->maximumPlaceNum;
        }));
}

bool UserState::IsPlace1Clearable() {
    UserInfo* user = Current();
    // The comparison is strict: 4 solved works with 5 keys pass, 5 with 5 do not. The cast keeps
    // it signed, so a negative key count is not turned into a huge one.
    return user && user->maximumPlaceNum == 1 &&
           static_cast<long long>(user->solvedWorkId.size()) < user->keyNum;
}

bool UserState::IsBuyable_byCoin(int amount) {
    return Current() && Current()->coinNum >= amount;
}

bool UserState::IsPuzzleAllClear() {
    auto count = CurrentPlacePuzzleCount();
    // The level moves past the puzzle count when the place is done, e.g. 11 for 10 puzzles. A
    // nextPlaceNo of 0 marks the last place.
    return Current() && count && Current()->placePuzzleLevel > *count &&
           TotalInfo::GetCurrPlaceInfo()->nextPlaceNo == 0;
}

bool UserState::IsPlacePuzzleClear() {
    auto count = CurrentPlacePuzzleCount();
    return Current() && count && *count < Current()->placePuzzleLevel;
}

bool UserState::CanGetFever() {
    return Current() && Current()->canGetFever;
}

bool UserState::IsDailyFirst(const std::string& timeText) {
    return DataProcesser::Get_dateTime_fromServerTime(timeText) <= DateTime::Today();
}

void UserState::ResetForTest() {
    highScoreUpdated = false;
    IsPuzzleAllClear_now = false;
    IsPlacePuzzleAllClear_now = false;
    isNewUser = false;
    IsNewContents = false;
}

}  // namespace qx
