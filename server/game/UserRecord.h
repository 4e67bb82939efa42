#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// The user record as the client uploads and downloads it. The server keeps the members the
// client owns as one JSON object; the members the server owns (id, cloud id, push token,
// ranking best, daily reward state, modified flag) live in their own columns.
namespace qxs::user {

using nlohmann::json;

// The stored members of a brand-new record, as the client's own new record has them.
json NewRecord(int64_t now);

// Checks every client-owned member present in `body` (types, ranges, lengths) and returns
// them under their stored keys. Server-owned and unknown members are left out; the upload's
// "qxOpendPlaceNum" spelling is stored as "qxOpenedPlaceNum". Throws InputError.
json WritableMembers(const json& body);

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
