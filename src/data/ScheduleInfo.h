#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DateTime.h"

namespace qx {

// Wire: {"qx_scheduler_no", "qx_place_list", "qx_end_date"} inside "resultData".
struct ScheduleInfo_Temp {
    int qx_scheduler_no = 0;
    std::string qx_place_list;
    std::string qx_end_date;
};

// The content schedule: which places are live, in order, until when.
struct ScheduleInfo {
    int scheduleNo = 0;
    std::string s_placeList;
    std::vector<int> placeList;
    std::string endDate;
    DateTime endTime;

    ScheduleInfo() = default;
    explicit ScheduleInfo(const ScheduleInfo_Temp& temp);

    // From the answer text (Json_ScheduleInfo); nothing when it cannot be read.
    static std::optional<ScheduleInfo> FromJsonText(const std::string& text);
    // The schedule of the VJ game, built without the server.
    static ScheduleInfo FixedForVJ();

    static inline std::shared_ptr<ScheduleInfo> si;
    static bool IsAvailable() { return si && si->scheduleNo > 0; }
    static int GetScheduleNo() { return si ? si->scheduleNo : 0; }
};

}  // namespace qx
