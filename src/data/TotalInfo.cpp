/*
 * Resolves the user's position to a place and a level label, and chains places and puzzles
 * together. Lookups go from a 1-based place number to an index in the schedule's place list, then
 * to the place record with that number. The overloads without arguments take the position from
 * UserLink. All of it works on shared static records, so results depend on what is loaded at the
 * time of the call.
 */
#include "data/TotalInfo.h"

#include "data/GameConstant.h"
#include "data/GameInfo.h"
#include "data/ItemInfo.h"
#include "data/MailInfo.h"
#include "data/MissionInfo.h"
#include "data/Picture.h"
#include "data/PuzzleInfo.h"
#include "data/RankInfo.h"
#include "data/RewardInfo.h"
#include "data/ScheduleInfo.h"
#include "data/UserInvenInfo.h"
#include "data/UserLink.h"
#include "data/WorkInfo.h"

namespace qx {

std::shared_ptr<PlaceInfo> TotalInfo::GetPlace_idx(int idx) {
    const auto& schedule = ScheduleInfo::si;
    // Without a schedule, or with an index outside its list, the answer is null, which callers
    // have to check.
    if (!schedule || idx < 0 || idx >= static_cast<int>(schedule->placeList.size())) {
        return nullptr;
    }
    std::shared_ptr<PlaceInfo> place;
    PlaceInfoManager::TryGetPlace(schedule->placeList[idx], place);
    return place;
}

std::shared_ptr<PlaceInfo> TotalInfo::GetCurrPlaceInfo() {
    return GetCurrPlaceInfo(UserLink::CurrPlaceNum());
}

std::shared_ptr<PlaceInfo> TotalInfo::GetCurrPlaceInfo(int currPlaceNum) {
    // Place numbers count from 1 and the list from 0; a number of 0 becomes -1 and ends as null.
    return GetPlace_idx(currPlaceNum - 1);
}

std::string TotalInfo::GetPlacePuzzleLevelString() {
    return GetPlacePuzzleLevelString(UserLink::CurrPlaceNum(), UserLink::PlacePuzzleLevel());
}

std::string TotalInfo::GetPlacePuzzleLevelString(int currPlaceNum, int placePuzzleLevel) {
    auto place = GetCurrPlaceInfo(currPlaceNum);
    if (!place) return "";
    switch (place->type) {
        case GameConstant::TYPE_PLACE_QX:
            return std::to_string(placePuzzleLevel);
        case GameConstant::TYPE_PLACE_NORMAL:
            return std::to_string(currPlaceNum) + "-" + std::to_string(placePuzzleLevel);
        case GameConstant::TYPE_PLACE_VJ: {
            // The label runs on across places: the puzzle counts of all places ahead of this one
            // in the table are added to the level. With 10 and 12 puzzles ahead, level 3 is shown
            // as "25".
            int before = 0;
            for (const auto& [number, other] : PlaceInfoManager::pm->totalPlaceInfo) {
                if (other == place) break;
                before += static_cast<int>(other->puzzles.size());
            }
            return std::to_string(before + placePuzzleLevel);
        }
        default:
            return "";
    }
}

void TotalInfo::LinkContents() {
    const auto& schedule = ScheduleInfo::si;
    const auto& places = PlaceInfoManager::pm;
    const auto& puzzles = PuzzleInfoManager::pm;
    if (!schedule || !places) return;

    const auto& order = schedule->placeList;
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size. The final
    // number in the list has no successor, so its place is not touched here.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        if (auto* place = places->totalPlaceInfo.Find(order[i])) {
            (*place)->nextPlaceNo = order[i + 1];
        }
    }
    // Places are already linked at this point, even if the puzzles are not loaded yet.
    if (!puzzles) return;
    for (const auto& [number, place] : places->totalPlaceInfo) {
        const auto& list = place->puzzles;
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            if (auto puzzle = puzzles->Find(list[i])) puzzle->nextPuzzleNo = list[i + 1];
        }
        // Relies on the place loop above having run: a nextPlaceNo still at 0 means nothing
        // follows this place. The last puzzle of a place that does have a successor gets no link
        // here.
        if (!list.empty() && place->nextPlaceNo == 0) {
            if (auto last = puzzles->Find(list.back())) {
                last->nextPuzzleNo = GameConstant::PUZZLE_CLEAR;
            }
        }
    }
}

void TotalInfo::ResetForTest() {
    ScheduleInfo::si.reset();
    PlaceInfoManager::pm.reset();
    WorkInfoManager::wm.reset();
    PuzzleInfoManager::pm.reset();
    ItemInfoManager::iim.reset();
    UserInvenInfo::userInvenInfo.reset();
    MailInfoManager::mim.reset();
    UserCoupon::uc.reset();
    RankInfo::rankInfo.reset();
    MyProfile::ResetForTest();
    RankRewardInfo::rankRewardInfo.reset();
    DailyRewardInfoManager::drm.reset();
    LastMissionTime::lmt.reset();
    GameInfo::gameInfo.reset();
    UserLink::ResetForTest();
    BuiltInPictures::ResetForTest();
}

}  // namespace qx
