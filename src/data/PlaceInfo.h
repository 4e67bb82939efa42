#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/OrderedTable.h"
#include "data/Picture.h"

namespace qx {

struct WorkInfo;

// Wire: one place of "resultData".
struct PlaceInfo_Temp {
    int qx_place_no = 0;
    int qx_place_type = 0;
    std::string qx_place_name;
    std::string qx_works;
    std::string qx_puzzles;
    int qx_background_img = 0;
};

// A place (stage) of the schedule.
struct PlaceInfo {
    int placeNo = 0;
    int type = 0;  // GameConstant::TYPE_PLACE_*
    std::string name;
    // Work ids for a normal place; the picture layout string for a QX place.
    std::string s_works;
    std::vector<std::string> works;
    std::vector<int> puzzles;  // puzzle numbers in play order
    int imgNo_background = 0;
    PictureRef sprite_background;
    int nextPlaceNo = 0;  // set when the contents are linked

    PlaceInfo() = default;
    explicit PlaceInfo(const PlaceInfo_Temp& temp);

    // True when a work of the place is unknown to the current work manager, or
    // when some known works still lack their picture (they are put in `queue`).
    bool IsNotReady(std::vector<std::shared_ptr<WorkInfo>>& queue) const;
};

// All places of a schedule, in response order.
class PlaceInfoManager {
  public:
    int scheduleNo = 0;
    OrderedTable<int, std::shared_ptr<PlaceInfo>> totalPlaceInfo;

    // From an answer or the saved file ({"resultData": [...], "scheduleNo"});
    // nothing when the text or one of its places cannot be read.
    static std::optional<PlaceInfoManager> FromJsonText(const std::string& text);

    static inline std::shared_ptr<PlaceInfoManager> pm;
    static int totalPlaceNum() { return pm ? static_cast<int>(pm->totalPlaceInfo.size()) : 0; }
    static bool IsAvailable() { return totalPlaceNum() > 0; }
    static bool TryGetPlace(int placeNo, std::shared_ptr<PlaceInfo>& place);
};

}  // namespace qx
