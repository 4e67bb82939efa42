#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "data/DataProcesser.h"
#include "data/user/UserInfo.h"

namespace qx {

// The current record, or null before the start-up chain has chosen one.
inline UserInfo* CurrentUser() {
    return UserInfo::userInfo.get();
}

// Counter arithmetic that stops at the int range: the counters come from the
// server and the local file, and an overflowing int is undefined behaviour.
inline int SaturatingAdd(int value, std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(value + amount, INT_MIN, INT_MAX));
}

// Now as the record writes times.
inline std::string NowText() {
    return DataProcesser::Get_serverTime_fromDateTime(DateTime::Now());
}

}  // namespace qx
