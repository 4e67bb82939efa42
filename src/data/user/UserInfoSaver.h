#pragma once

#include <memory>
#include <string>

#include "data/user/UserInfo.h"

namespace qx {

// The body with which the whole user record is uploaded, and the copy of the
// record as it was last confirmed by the server.
class UserInfoSaver {
  public:
    static inline std::unique_ptr<UserInfo> userInfo_lastSaved;

    // The field part of the upload body: ", \"key\":value" items in the
    // server's order, every text JSON-escaped. Empty without a current record.
    static std::string GetJson_totalUserInfo();
    // The whole upload body: the user id, then the field part.
    static std::string GetJson_uploadBody();
    // Keeps a copy of the current record (after start-up and each confirmed upload).
    static void InitUserInfo_lastSaved();

    static void ResetForTest() { userInfo_lastSaved.reset(); }
};

}  // namespace qx
