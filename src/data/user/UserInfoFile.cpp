// The user record in the local file "/UserInfo.json".
#include <climits>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DataProcesser.h"
#include "data/user/UserInfo.h"

namespace qx {

namespace {

using nlohmann::json;

// Both directions share one list of (key, field) pairs, so the file keeps every
// field and the reader cannot drift from the writer.
template <class Json, class Info, class Visit>
void ForEachField(Json& object, Info& info, Visit visit) {
    // The keys are the file format. Renaming one makes the value in existing files go unnoticed,
    // because a missing key is not an error: the field just falls back to its default.
    visit(object, "userId", info.userId);
    visit(object, "lastScheduleNo", info.lastScheduleNo);
    visit(object, "heartNum", info.heartNum);
    visit(object, "rankTicketNum", info.rankTicketNum);
    visit(object, "heartCountStartTime", info.heartCountStartTime);
    visit(object, "feverStartTime", info.feverStartTime);
    visit(object, "rankTicketCountStartTime", info.rankTicketCountStartTime);
    visit(object, "keyNum", info.keyNum);
    visit(object, "coinNum", info.coinNum);
    visit(object, "trophyNum", info.trophyNum);
    visit(object, "fever", info.fever);
    visit(object, "placePuzzleLevel", info.placePuzzleLevel);
    visit(object, "currPuzzleLevel", info.currPuzzleLevel);
    visit(object, "puzzleLevel", info.puzzleLevel);
    visit(object, "guideClear", info.guideClear);
    visit(object, "shareRewardTime", info.shareRewardTime);
    visit(object, "adWatchingTime", info.adWatchingTime);
    visit(object, "cloud_id", info.cloud_id);
    visit(object, "cloud_pw", info.cloud_pw);
    visit(object, "alarm_on", info.alarm_on);
    visit(object, "fcmToken", info.fcmToken);
    visit(object, "solvedWorkId", info.solvedWorkId);
    visit(object, "nextWorkId", info.nextWorkId);
    visit(object, "openedPlaceNum", info.openedPlaceNum);
    visit(object, "currPlaceNum", info.currPlaceNum);
    visit(object, "maximumPlaceNum", info.maximumPlaceNum);
    // The news table has no entry of its own; this text is what carries it through the file.
    visit(object, "collectF", info.collectF);
    visit(object, "modified", info.modified);
    visit(object, "isNewUser", info.isNewUser);
    visit(object, "failCount", info.failCount);
    visit(object, "highScore", info.highScore);
    visit(object, "itmeId_profile", info.itmeId_profile);
    visit(object, "_nickname", info._nickname);
    visit(object, "canGetFever", info.canGetFever);
    visit(object, "userVersion", info.userVersion);
    visit(object, "normalModePlayTime", info.normalModePlayTime);
    visit(object, "rankModePlayTime", info.rankModePlayTime);
    visit(object, "normalModeClickButton", info.normalModeClickButton);
    visit(object, "rankModeClickButton", info.rankModeClickButton);
    visit(object, "accumDate", info.accumDate);
    visit(object, "receivedDailyReward", info.receivedDailyReward);
    visit(object, "nextWorkIdx", info.nextWorkIdx);
    visit(object, "lastWorkIdx", info.lastWorkIdx);
    visit(object, "lastRank", info.lastRank);
    // A new field of UserInfo needs a line in this list. Without it the value is neither written
    // nor read and returns to its default at the next load.
    visit(object, "isTempData", info.isTempData);
}

// A field read strictly: the file is ours, so a value of another kind (or an
// int out of range) means the file is damaged.
void ReadField(const json& value, int& field) {
    // Accepts signed and unsigned integers but refuses a fraction such as 3.0, which a plain
    // get<int>() would silently convert.
    if (!value.is_number_integer()) throw std::invalid_argument("not an integer");
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass the range check.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > INT_MAX
            : value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX) {
        throw std::out_of_range("integer out of range");
    }
    field = value.get<int>();
}

// Takes the strings, bools and string lists; int fields prefer the overload above. The library
// throws when the kind does not match, so a bool stored as 1 is refused too.
template <class T>
void ReadField(const json& value, T& field) {
    value.get_to(field);
}

}  // namespace

// Starts from a fresh object, so keys already in `object` do not survive into the output.
void to_json(json& object, const UserInfo& info) {
    object = json::object();
    ForEachField(object, info,
                 [](json& out, const char* key, const auto& field) { out[key] = field; });
}

// A throw part of the way leaves `info` half filled, so the caller must discard it. A file holding
// just {"coinNum": 5} is valid and gives 5 coins with everything else at its default.
void from_json(const json& object, UserInfo& info) {
    // Needed because find() on an array or a number reports "not found" for each key, which would
    // turn such a file into a valid-looking empty record.
    if (!object.is_object()) throw std::invalid_argument("the user record is not an object");
    info = UserInfo();
    // A throw makes the loader report no record.
    ForEachField(object, info, [](const json& in, const char* key, auto& field) {
        auto found = in.find(key);
        // A key that is present with null is not treated as missing: it reaches ReadField and
        // throws.
        if (found != in.end()) ReadField(*found, field);
    });
    // Must follow the field loop, which fills collectF.
    info.news = DataProcesser::Get_stringDic_fromString(info.collectF);
}

}  // namespace qx
