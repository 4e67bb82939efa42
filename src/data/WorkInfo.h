#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "data/OrderedTable.h"
#include "data/Picture.h"

namespace qx {

// Wire: one work of "resultData".
struct WorkInfo_Temp {
    std::string qx_work_id;
    int qx_place_no = 0;
    int qx_work_type = 0;
    int qx_detail_no = 0;
    int qx_cost = 0;
    std::string qx_title;
    std::string qx_explanation;
    std::string qx_next_work_id;
    std::string qx_position;
    int qx_img = 0;
    int qx_sorting_order = 0;
};

// A work: one of the collectible friends a normal place brings home.
struct WorkInfo {
    std::string workId;
    int placeNo = 0;
    int type = 0;
    int detailNo = 0;
    int cost = 0;  // keys needed to bring it home
    std::string title;
    std::string explanation;
    std::string nextWorkId;
    std::string s_position;
    engine::Vec2 position;
    int imgNo = 0;  // upload number of its picture
    PictureRef sprite;
    int sortingOrder = 0;

    WorkInfo() = default;
    explicit WorkInfo(const WorkInfo_Temp& temp);

    bool IsReady() const { return sprite != nullptr; }
    void SetSprite(PictureRef picture) { sprite = std::move(picture); }
};

// The work ids of one place in response order, and the keys they cost together.
struct PlaceWork {
    std::vector<std::string> workIds;
    int totalCost = 0;
};

class WorkInfoManager {
  public:
    int scheduleNo = 0;
    OrderedTable<std::string, std::shared_ptr<WorkInfo>> totalWorkInfo;
    OrderedTable<int, PlaceWork> placeWorkInfo;

    // From an answer or the saved file; a work id seen twice is skipped.
    static std::optional<WorkInfoManager> FromJsonText(const std::string& text);

    static inline std::shared_ptr<WorkInfoManager> wm;
    static bool IsAvailable() { return wm != nullptr; }
    static bool TryGetWorkInfo(const std::string& workId, std::shared_ptr<WorkInfo>& work);
};

}  // namespace qx
