/*
 * Reads the places of a schedule from JSON into an ordered table, and tells whether the works of a
 * place have what they need to be shown. Place lookups go through the shared pm, work lookups
 * through WorkInfoManager.
 */
#include "data/PlaceInfo.h"

#include "core/Log.h"
#include "data/DataProcesser.h"
#include "data/WireReader.h"
#include "data/WorkInfo.h"

namespace qx {

PlaceInfo::PlaceInfo(const PlaceInfo_Temp& temp)
    : placeNo(temp.qx_place_no),
      type(temp.qx_place_type),
      name(temp.qx_place_name),
      s_works(temp.qx_works),
      works(DataProcesser::Get_stringList_fromString(temp.qx_works)),
      puzzles(DataProcesser::Get_intList_fromString(temp.qx_puzzles)),
      imgNo_background(temp.qx_background_img) {}

// Stops at the first unknown work, so the queue may then hold just the unready works before it.
// The queue is not cleared here: entries the caller left in it also make the result true.
bool PlaceInfo::IsNotReady(std::vector<std::shared_ptr<WorkInfo>>& queue) const {
    for (const auto& workId : works) {
        std::shared_ptr<WorkInfo> work;
        if (!WorkInfoManager::TryGetWorkInfo(workId, work)) return true;
        if (!work->IsReady()) queue.push_back(work);
    }
    return !queue.empty();
}

std::optional<PlaceInfoManager> PlaceInfoManager::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data || !data->is_array()) return std::nullopt;
    PlaceInfoManager manager;
    // The schedule number stands beside "resultData", not inside it, so it needs a reader on the
    // whole answer.
    WireReader top(*json);
    manager.scheduleNo = top.Int("scheduleNo");
    if (!top.ok()) return std::nullopt;
    for (const auto& item : *data) {
        WireReader in(item);
        PlaceInfo_Temp temp;
        temp.qx_place_no = in.Int("qx_place_no");
        temp.qx_place_type = in.Int("qx_place_type");
        temp.qx_place_name = in.Str("qx_place_name");
        temp.qx_works = in.Str("qx_works");
        temp.qx_puzzles = in.Str("qx_puzzles");
        temp.qx_background_img = in.Int("qx_background_img");
        if (!in.ok()) return std::nullopt;
        // Add refuses a number already present, so the first of two equal places stays.
        if (!manager.totalPlaceInfo.Add(temp.qx_place_no, std::make_shared<PlaceInfo>(temp))) {
            engine::Log::Warning("place listed twice: " + std::to_string(temp.qx_place_no));
        }
    }
    return manager;
}

// On false, `place` keeps what it held before.
bool PlaceInfoManager::TryGetPlace(int placeNo, std::shared_ptr<PlaceInfo>& place) {
    if (!pm) return false;
    auto* found = pm->totalPlaceInfo.Find(placeNo);
    if (!found) return false;
    place = *found;
    return true;
}

}  // namespace qx
