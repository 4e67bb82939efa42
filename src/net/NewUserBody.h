#pragma once

#include <array>
#include <string>

namespace qx {

struct UserInfo;

// The body with which a record made on this device is posted as a new user,
// and the nicknames an English-speaking newcomer may get.
class NewUserBody {
  public:
    static constexpr int MEMBER_COUNT = 41;
    static const std::array<const char*, 21> ENGLISH_NICKNAMES;

    // A JSON object of the 41 members in the server's order: numbers bare,
    // texts JSON-escaped in quotes.
    static std::string Build(const UserInfo& user);
    // One of ENGLISH_NICKNAMES, each equally likely.
    static std::string RandomEnglishNickname();
};

}  // namespace qx
