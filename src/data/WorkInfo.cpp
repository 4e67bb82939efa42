/*
 * Builds the table of works from an answer and groups them by place. Each array element is read
 * into a wire record, converted to a shared WorkInfo, stored by id, and then counted in its
 * place's id list and total cost. The finished manager is returned without becoming current, while
 * TryGetWorkInfo looks only in the current one.
 */
#include "data/WorkInfo.h"

#include "data/DataProcesser.h"
#include "data/WireReader.h"

namespace qx {

WorkInfo::WorkInfo(const WorkInfo_Temp& temp)
    : workId(temp.qx_work_id),
      placeNo(temp.qx_place_no),
      type(temp.qx_work_type),
      detailNo(temp.qx_detail_no),
      cost(temp.qx_cost),
      title(temp.qx_title),
      explanation(temp.qx_explanation),
      nextWorkId(temp.qx_next_work_id),
      s_position(temp.qx_position),
      position(DataProcesser::GetVector2_fromString(temp.qx_position)),
      imgNo(temp.qx_img),
      sortingOrder(temp.qx_sorting_order) {}

std::optional<WorkInfoManager> WorkInfoManager::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data || !data->is_array()) return std::nullopt;
    WorkInfoManager manager;
    // The schedule number stands beside "resultData" in the envelope, so it needs a reader of its
    // own.
    WireReader top(*json);
    manager.scheduleNo = top.Int("scheduleNo");
    if (!top.ok()) return std::nullopt;
    for (const auto& item : *data) {
        WireReader in(item);
        WorkInfo_Temp temp;
        temp.qx_work_id = in.Str("qx_work_id");
        temp.qx_place_no = in.Int("qx_place_no");
        temp.qx_work_type = in.Int("qx_work_type");
        temp.qx_detail_no = in.Int("qx_detail_no");
        temp.qx_cost = in.Int("qx_cost");
        temp.qx_title = in.Str("qx_title");
        temp.qx_explanation = in.Str("qx_explanation");
        temp.qx_next_work_id = in.Str("qx_next_work_id");
        temp.qx_position = in.Str("qx_position");
        temp.qx_img = in.Int("qx_img");
        temp.qx_sorting_order = in.Int("qx_sorting_order");
        // One unreadable work rejects the whole answer, so no partly filled manager is returned.
        if (!in.ok()) return std::nullopt;

        auto work = std::make_shared<WorkInfo>(temp);
        // Leaving before the place is updated keeps a repeated id from being listed or charged
        // twice.
        if (!manager.totalWorkInfo.Add(work->workId, work)) continue;
        if (!manager.placeWorkInfo.Contains(work->placeNo)) {
            manager.placeWorkInfo.Add(work->placeNo, PlaceWork{});
        }
        // The entry exists by now, as it was added just above if absent. Two works costing 3 and 5
        // bring the place's totalCost to 8.
        PlaceWork& place = *manager.placeWorkInfo.Find(work->placeNo);
        place.workIds.push_back(work->workId);
        place.totalCost += work->cost;
    }
    return manager;
}

bool WorkInfoManager::TryGetWorkInfo(const std::string& workId, std::shared_ptr<WorkInfo>& work) {
    if (!wm) return false;
    auto* found = wm->totalWorkInfo.Find(workId);
    // An unknown id leaves the caller's pointer unchanged.
    if (!found) return false;
    work = *found;
    return true;
}

}  // namespace qx
