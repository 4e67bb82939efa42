// Schedule, place and puzzle progress, scores and play statistics.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/RankInfo.h"
#include "data/TotalInfo.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserState.h"

namespace qx {

namespace {

// Whole seconds played since `startTime`. A clock set back gives 0 rather than
// taking time away.
std::int64_t PlayedSeconds(DateTime startTime) {
    // The type is spelled out because std::max needs both arguments to be of one type, and the
    // literal 0 is an int.
    return std::max<std::int64_t>((DateTime::Now() - startTime).count(), 0);
}

}  // namespace

// Starts the user over on a new schedule: place, puzzle, key and work progress go back to the
// beginning, while coins, hearts, trophies and scores stay.
void UserInfoHandler::OnScheduleUpdate(int currScheduleNo) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->lastScheduleNo = currScheduleNo;
    // This flag lives in UserState, not in the record, so it is not written to the file.
    UserState::IsNewContents = true;
    user->currPlaceNum = 1;
    user->maximumPlaceNum = 1;
    user->keyNum = 0;
    user->puzzleLevel = 1;
    user->placePuzzleLevel = 1;
    user->nextWorkIdx = 1;
    // With nextWorkIdx at 1, a lastWorkIdx of 0 makes the next GetNewBlocksInfo return block 1.
    user->lastWorkIdx = 0;
    user->nextWorkId.clear();
    user->solvedWorkId.clear();
    SaveUserInfo_inLocal();
}

void UserInfoHandler::OnPuzzleClear(const PuzzleInfo& puzzleInfo, DateTime /*puzzleStartTime*/) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    // A tutorial clear skips progress and rewards but still reaches the save at the end.
    if (puzzleInfo.type != GameConstant::TYPENUM_TUTORIAL) {
        // Must run before the place rewards: they read the raised placePuzzleLevel. Clearing at
        // level 3 makes it 4, and nextWorkIdx then becomes 4.
        PuzzleLevelUp();
        InitFailCount();
        auto place = TotalInfo::GetCurrPlaceInfo();
        // An unknown place becomes -1: the level has still risen, but no key, trophy or coins
        // follow.
        int placeType = place ? place->type : -1;
        if (placeType == GameConstant::TYPE_PLACE_QX) {
            user->nextWorkIdx = user->placePuzzleLevel;
            if (UserState::IsPlacePuzzleClear()) {
                user->trophyNum = SaturatingAdd(user->trophyNum, 1);
                ChangeCoin(1000);
                SaveUserInfo_inLocal();
            }
        } else if (placeType == GameConstant::TYPE_PLACE_NORMAL) {
            IncreaseKey(1);
        }
    }
    SaveUserInfo_inLocal();
}

// Works in memory only; the caller saves. The two UserState flags are raised here but not lowered.
void UserInfoHandler::PuzzleLevelUp() {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->placePuzzleLevel = SaturatingAdd(user->placePuzzleLevel, 1);
    // Tested first, so finishing everything raises the all-clear flag and not the one for a single
    // place.
    if (UserState::IsPuzzleAllClear()) {
        UserState::IsPuzzleAllClear_now = true;
    } else if (UserState::IsPlacePuzzleClear()) {
        UserState::IsPlacePuzzleAllClear_now = true;
    }
}

std::vector<int> UserInfoHandler::GetNewBlocksInfo() {
    // No picture has this many blocks, and the picture board stops at the first
    // order beyond its puzzle count: a damaged record asking for billions of
    // orders gets the first few instead of exhausting memory.
    constexpr std::int64_t kMaxNewBlocks = 1000;
    std::vector<int> blocks;
    UserInfo* user = CurrentUser();
    if (!user) return blocks;
    // Widened before adding, because lastWorkIdx may be the highest int.
    const std::int64_t first = std::int64_t(user->lastWorkIdx) + 1;
    // `last` is inclusive, hence the -1: with first = 1 and nextWorkIdx = 5000 it is 1000, giving
    // exactly 1000 blocks. When nextWorkIdx is below first, the loop does not run and the list is
    // empty.
    const std::int64_t last = std::min<std::int64_t>(user->nextWorkIdx, first + kMaxNewBlocks - 1);
    for (std::int64_t block = first; block <= last; ++block) {
        blocks.push_back(static_cast<int>(block));
    }
    // Stays one behind nextWorkIdx. From 0 and 3 the call returns 1, 2, 3 and stores 2, so a
    // repeat call without progress returns 3 again.
    user->lastWorkIdx = user->nextWorkIdx - 1;
    SaveUserInfo_inLocal();
    return blocks;
}

// Classic puzzles do not count as fails. The counter changes in memory only and returns to 0 at
// the next non-tutorial clear.
void UserInfoHandler::OnPuzzleFail(int typeNum, DateTime /*puzzleStartTime*/) {
    if (typeNum != GameConstant::TYPENUM_CLASSIC) ChangeFailCount(1);
}

// Compares with the ranking profile, not the user record. An equal score is not a new best, and
// without a profile the answer is false.
bool UserInfoHandler::CheckHighScore(int currScore) {
    auto& profile = MyProfile::myProfile;
    if (!profile || profile->highScore >= currScore) return false;
    profile->highScore = currScore;
    UserState::highScoreUpdated = true;
    return true;
}

// Stores the score without comparing, so the caller must already know it is the best. It also
// lowers the flag CheckHighScore raised.
void UserInfoHandler::SaveHighScore(int currScore) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->highScore = currScore;
    UserState::highScoreUpdated = false;
    SaveUserInfo_inLocal();
}

void UserInfoHandler::InitFailCount() {
    if (UserInfo* user = CurrentUser()) user->failCount = 0;
}

void UserInfoHandler::ChangeFailCount(int amount) {
    if (UserInfo* user = CurrentUser())
        user->failCount = std::min(SaturatingAdd(user->failCount, amount), 5);
}

void UserInfoHandler::OnCurrPlaceClear() {
    UserInfo* user = CurrentUser();
    if (!user) return;
    auto place = TotalInfo::GetCurrPlaceInfo();
    if (!place) {
        engine::Log::Warning("OnCurrPlaceClear: the current place is unknown");
        return;
    }
    // Taken before currPlaceNum moves on, while the place looked up is still the one just cleared.
    int nextPlaceNo = place->nextPlaceNo;
    user->placePuzzleLevel = 1;
    user->openedPlaceNum = nextPlaceNo;
    // This is a position and advances by one, whereas the opened and maximum numbers take the next
    // place's own number.
    user->currPlaceNum = SaturatingAdd(user->currPlaceNum, 1);
    user->maximumPlaceNum = nextPlaceNo;
    SaveUserInfo_inLocal();
}

// This setter and the next change memory only; a later save writes the value.
void UserInfoHandler::UpdateCurrPlaceNum(int value) {
    if (UserInfo* user = CurrentUser()) user->currPlaceNum = value;
}

void UserInfoHandler::UpdateCurrPuzzleLevel(int value) {
    if (UserInfo* user = CurrentUser()) user->currPuzzleLevel = value;
}

void UserInfoHandler::SetPlacePuzzleLevel(int value) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    user->placePuzzleLevel = value;
    SaveUserInfo_inLocal();
}

void UserInfoHandler::UpdatePuzzleModeTime(int typeNum, DateTime startTime) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    std::int64_t seconds = 0;
    int total = 0;
    if (typeNum != GameConstant::TYPENUM_TUTORIAL) {
        seconds = PlayedSeconds(startTime);
        // A reference, so the single addition below updates whichever counter matches the mode.
        int& counter = typeNum == GameConstant::TYPENUM_CLASSIC ? user->rankModePlayTime
                                                                : user->normalModePlayTime;
        // A start time that cannot be read means the earliest moment: the counter
        // then stops at its maximum.
        counter = SaturatingAdd(counter, seconds);
        total = counter;
    }
    engine::Log::Info("퍼즐 플레이시간!  type: " + std::to_string(typeNum) + ", 시간 추가 " +
                      std::to_string(seconds) + ", 총 플레이 시간 " + std::to_string(total));
    SaveUserInfo_inLocal();
}

// Tutorial clicks are not counted in either mode, though the record is saved all the same.
void UserInfoHandler::UpdatePuzzleModeClickButton(int typeNum) {
    UserInfo* user = CurrentUser();
    if (!user) return;
    if (typeNum == GameConstant::TYPENUM_CLASSIC) {
        user->rankModeClickButton = SaturatingAdd(user->rankModeClickButton, 1);
    } else if (typeNum != GameConstant::TYPENUM_TUTORIAL) {
        user->normalModeClickButton = SaturatingAdd(user->normalModeClickButton, 1);
    }
    SaveUserInfo_inLocal();
}

void UserInfoHandler::UpdateLastRank(int rank) {
    if (UserInfo* user = CurrentUser()) {
        user->lastRank = rank;
        SaveUserInfo_inLocal();
    }
}

// Changes the number alone; OnScheduleUpdate is the one that also resets progress.
void UserInfoHandler::UpdateLastScheduleNo(int no) {
    if (UserInfo* user = CurrentUser()) {
        user->lastScheduleNo = no;
        SaveUserInfo_inLocal();
    }
}

}  // namespace qx
