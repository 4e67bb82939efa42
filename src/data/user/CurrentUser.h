#pragma once

#include <string>

#include "data/DataProcesser.h"
#include "data/user/UserInfo.h"

namespace qx {

// The current record, or null before the start-up chain has chosen one.
inline UserInfo* CurrentUser() {
    return UserInfo::userInfo.get();
}

// Now as the record writes times.
inline std::string NowText() {
    return DataProcesser::Get_serverTime_fromDateTime(DateTime::Now());
}

}  // namespace qx
