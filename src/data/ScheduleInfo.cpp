/*
 * Turns the schedule's wire values into a ScheduleInfo, read from answer text or fixed in code.
 * Both ways end in the one converting constructor, which keeps the raw place list and end date
 * beside their parsed forms.
 */
#include "data/ScheduleInfo.h"

#include "data/DataProcesser.h"
#include "data/WireReader.h"

namespace qx {

ScheduleInfo::ScheduleInfo(const ScheduleInfo_Temp& temp)
    : scheduleNo(temp.qx_scheduler_no),
      s_placeList(temp.qx_place_list),
      placeList(DataProcesser::Get_intList_fromString(temp.qx_place_list)),
      endDate(temp.qx_end_date),
      endTime(DataProcesser::Get_dateTime_fromServerTime(temp.qx_end_date)) {}

std::optional<ScheduleInfo> ScheduleInfo::FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json) return std::nullopt;
    const auto* data = ResultData(*json);
    if (!data) return std::nullopt;
    WireReader in(*data);
    ScheduleInfo_Temp temp;
    temp.qx_scheduler_no = in.Int("qx_scheduler_no");
    temp.qx_place_list = in.Str("qx_place_list");
    temp.qx_end_date = in.Str("qx_end_date");
    // Checked once after the last read, because an unreadable member only clears the reader's flag
    // and yields its default.
    if (!in.ok()) return std::nullopt;
    return ScheduleInfo(temp);
}

ScheduleInfo ScheduleInfo::FixedForVJ() {
    return ScheduleInfo(ScheduleInfo_Temp{1000, "1001,1002,1003,1004", "2030-01-01"});
}

}  // namespace qx
