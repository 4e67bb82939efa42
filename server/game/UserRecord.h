#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The user record as the client uploads and downloads it. The server keeps the members the
// client owns as one JSON object; the members the server owns (id, cloud id, push token,
// ranking best, daily reward state, modified flag) live in their own columns.
namespace qxs::user {

using nlohmann::json;

// The stored members of a brand-new record, as the client's own new record has them.
json NewRecord(int64_t now);

// Checks every client-owned member present in `body` (types, ranges, lengths) and returns
// the valid ones under their stored keys, and the names of the others: one bad member must
// not keep the rest of a player's progress from the server. Server-owned and unknown
// members are left out; the upload's "qxOpendPlaceNum" spelling is stored as
// "qxOpenedPlaceNum". Throws InputError only when `body` is not an object.
struct Members {
    json stored = json::object();
    std::vector<std::string> refused;
};
Members WritableMembers(const json& body);

// A name players see (a nickname): at most kMaxNameLength characters, none of them a
// control character, a bidirectional control or an invisible (zero-width) one.
inline constexpr size_t kMaxNameLength = 32;
bool IsCleanName(const std::string& utf8);

// The server-owned parts of the record that a download shows.
struct ServerOwned {
    std::string userId;
    std::string cloudId;
    std::string fcmToken;
    int64_t highScore = 0;
    int accumDate = 0;
    bool receivedToday = false;
    int modified = 0;
};

// The whole record of a download (the client's `UserInfo_temp`): stored members over
// defaults, then the server-owned members.
json Download(const json& stored, const ServerOwned& owned);

// The record the protocol returns for an unknown user: every member, an empty id.
json Unknown();

}  // namespace qxs::user
