#pragma once

#include <memory>
#include <string>

#include "data/PlaceInfo.h"

namespace qx {

// Queries over the current schedule, places and the user's position in them.
class TotalInfo {
  public:
    // The place whose number stands at `idx` of the schedule's place list.
    static std::shared_ptr<PlaceInfo> GetPlace_idx(int idx);
    // The place at the user's `currPlaceNum` (1-based).
    static std::shared_ptr<PlaceInfo> GetCurrPlaceInfo();
    static std::shared_ptr<PlaceInfo> GetCurrPlaceInfo(int currPlaceNum);
    // The level label of the current place ("3", "2-3" or the running number).
    static std::string GetPlacePuzzleLevelString();
    static std::string GetPlacePuzzleLevelString(int currPlaceNum, int placePuzzleLevel);

    // Links places to their next place and puzzles to their next puzzle, once
    // the schedule, places and puzzles are loaded. The last puzzle of the last
    // place gets GameConstant::PUZZLE_CLEAR.
    static void LinkContents();

    // Empties every current content record and manager.
    static void ResetForTest();
};

}  // namespace qx
