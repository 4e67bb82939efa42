/*
 * Handles the user record from one table, kFields, which gives each client-owned member its key,
 * kind and limits. WritableMembers looks up every uploaded member there and checks it by kind,
 * while NewRecord and Download walk the same table, so a member added to it takes part in all
 * three. IntAsText members are kept as numbers and become text only in Download. Server-owned
 * members are not in the table; Download adds them from its second argument.
 */
#include "game/UserRecord.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "game/InputError.h"
#include "game/KoreanTime.h"

namespace qxs::user {
namespace {

enum class Kind { Int, IntAsText, Text, Name, Time };

// min and max apply to Int and IntAsText, and maxLength to Text alone. The zeros in the other
// places are fillers, not limits: names and times have checks of their own.
struct Field {
    const char* key;
    Kind kind;
    int64_t min;
    int64_t max;
    size_t maxLength;
};

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// Every member the client may write, in the order of a download.
constexpr std::array kFields = {
    Field{"qxLastScheduleNo", Kind::Int, 0, kIntMax, 0},
    Field{"qxNickName", Kind::Name, 0, 0, 0},
    Field{"qxHeartCnt", Kind::Int, 0, kIntMax, 0},
    Field{"qxHeartCoolTime", Kind::Time, 0, 0, 0},
    Field{"qxRankTicketCnt", Kind::Int, 0, kIntMax, 0},
    Field{"qxRankTicketCoolTime", Kind::Time, 0, 0, 0},
    Field{"qxFever", Kind::IntAsText, 0, 1, 0},
    Field{"qxFeverTime", Kind::Time, 0, 0, 0},
    Field{"qxShareRewardTime", Kind::Time, 0, 0, 0},
    Field{"qxAdvTime", Kind::Time, 0, 0, 0},
    Field{"qxKeyCnt", Kind::Int, 0, kIntMax, 0},
    // Coins have no lower bound in the game's own rules.
    Field{"qxTicketCnt", Kind::Int, kIntMin, kIntMax, 0},
    Field{"qxTrophyCnt", Kind::Int, 0, kIntMax, 0},
    Field{"qxPlacePuzzleLevel", Kind::Int, 0, kIntMax, 0},
    Field{"qxCurrPuzzleLevel", Kind::Int, kIntMin, kIntMax, 0},
    Field{"qxMaximumPuzzleLevel", Kind::Int, 0, kIntMax, 0},
    Field{"qxTutorial", Kind::Text, 0, 0, 8},
    Field{"qxGuideClear", Kind::Int, 0, kIntMax, 0},
    Field{"qxAlarmOnoff", Kind::Int, 0, 1, 0},
    Field{"qxMyCollection", Kind::Text, 0, 0, 256},
    Field{"qxCollectF", Kind::Text, 0, 0, 2000},
    Field{"qxDupTicket", Kind::Int, 0, kIntMax, 0},
    Field{"qxSolvedWork", Kind::Text, 0, 0, 4000},
    Field{"qxNextWork", Kind::Text, 0, 0, 4000},
    Field{"qxOpenedPlaceNum", Kind::Int, kIntMin, kIntMax, 0},
    Field{"qxCurrPlaceNum", Kind::Int, 0, kIntMax, 0},
    Field{"qxMaximumPlaceNum", Kind::Int, kIntMin, kIntMax, 0},
    Field{"qxFailCount", Kind::Int, 0, 5, 0},
    Field{"qxNormalModePlayTime", Kind::Int, 0, kIntMax, 0},
    Field{"qxRankModePlayTime", Kind::Int, 0, kIntMax, 0},
    Field{"qxNormalModeClickButton", Kind::Int, 0, kIntMax, 0},
    Field{"qxRankModeClickButton", Kind::Int, 0, kIntMax, 0},
    Field{"qxNextWorkIdx", Kind::Int, 0, kIntMax, 0},
    // -1 after a download with qxNextWorkIdx 0: the last one is the one before the next.
    Field{"qxLastWorkIdx", Kind::Int, -1, kIntMax, 0},
};

const Field* FindField(const std::string& key) {
    for (const auto& field : kFields)
        if (key == field.key) return &field;
    return nullptr;
}

// Takes a JSON integer or a string holding nothing but one, such as "12". A fraction is refused
// even when whole, as 5.0 is, and both forms end at the same range check.
int64_t ReadInt(const json& value, const Field& field) {
    int64_t number = 0;
    if (value.is_number_integer()) {
        // Must come before the conversion to int64_t: 18446744073709551615 would turn into -1,
        // which qxLastWorkIdx allows.
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(kIntMax))
            throw InputError(std::string(field.key) + " is out of range");
        number = value.get<int64_t>();
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end must be compared to
        // refuse "12abc"; a number too big for int64_t shows in ec.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            throw InputError(std::string(field.key) + " must be a whole number");
    } else {
        throw InputError(std::string(field.key) + " must be a whole number");
    }
    if (number < field.min || number > field.max)
        throw InputError(std::string(field.key) + " is out of range");
    return number;
}

size_t CodePoints(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a Korean syllable of
    // three bytes counts as one.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool HasControl(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

json ReadText(const json& value, const Field& field) {
    if (!value.is_string()) throw InputError(std::string(field.key) + " must be a text");
    const auto& text = value.get_ref<const std::string&>();
    if (field.kind == Kind::Name) {
        if (!IsCleanName(text)) throw InputError(std::string(field.key) + " is not a clean name");
        return text;
    }
    if (field.kind == Kind::Time) {
        if (!kst::IsClientTimeText(text))
            throw InputError(std::string(field.key) + " must be a time text");
        return text;
    }
    if (CodePoints(text) > field.maxLength || HasControl(text))
        throw InputError(std::string(field.key) + " is too long or has control characters");
    return text;
}

json ReadMember(const json& value, const Field& field) {
    switch (field.kind) {
        case Kind::Int:
        case Kind::IntAsText:
            return ReadInt(value, field);
        case Kind::Text:
        case Kind::Name:
        case Kind::Time:
            return ReadText(value, field);
    }
    return nullptr;
}

}  // namespace

json NewRecord(int64_t now) {
    json record = json::object();
    for (const auto& field : kFields) {
        if (field.kind == Kind::Text || field.kind == Kind::Name || field.kind == Kind::Time)
            record[field.key] = "";
        else
            record[field.key] = 0;
    }
    // These replace the zeros and empty texts from the loop. The keys must match the table,
    // because Download copies nothing else from a stored record.
    record["qxHeartCnt"] = 5;
    record["qxRankTicketCnt"] = 3;
    record["qxHeartCoolTime"] = kst::FormatClientTime(now);
    record["qxPlacePuzzleLevel"] = 1;
    record["qxMaximumPuzzleLevel"] = 1;
    record["qxCurrPlaceNum"] = 1;
    record["qxMaximumPlaceNum"] = 1;
    record["qxNextWorkIdx"] = 1;
    record["qxAlarmOnoff"] = 1;
    record["qxTutorial"] = "T";
    return record;
}

Members WritableMembers(const json& body) {
    if (!body.is_object()) throw InputError("the body must be a JSON object");
    Members members;
    for (const auto& [key, value] : body.items()) {
        // If a body has both spellings, items() yields "qxOpendPlaceNum" first in key order, so a
        // valid "qxOpenedPlaceNum" replaces its value.
        const std::string stored = key == "qxOpendPlaceNum" ? "qxOpenedPlaceNum" : key;
        const Field* field = FindField(stored);
        if (!field) continue;
        try {
            members.stored[stored] = ReadMember(value, *field);
        } catch (const InputError&) {
            // Reports the key as the client spelled it, not the stored one. A refused member is
            // absent from `stored`, so it cannot be mistaken for a zero.
            members.refused.push_back(key);
        }
    }
    return members;
}

// Decodes one character per round and stops at the first forbidden one. Expects well-formed UTF-8;
// a character cut off by the end of the text is refused, and an empty name passes.
bool IsCleanName(const std::string& utf8) {
    size_t length = 0;
    for (size_t i = 0; i < utf8.size(); ++length) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + size > utf8.size()) return false;
        // The shift leaves the payload bits of the lead byte: E2 80 8B starts as 2, becomes 0x80
        // and then 0x200B, a zero-width space, which is refused below.
        char32_t c = size == 1 ? lead : lead & (0x3F >> (size - 1));
        for (size_t k = 1; k < size; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += size;
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F ||
                          (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        const bool invisible = (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF ||
                               c == 0x00AD || c == 0x180E;
        if (control || bidi || invisible) return false;
    }
    // `length` grew once per character, not per byte, so 32 Korean syllables fit although they
    // take 96 bytes.
    return length <= kMaxNameLength;
}

json Download(const json& stored, const ServerOwned& owned) {
    json record = json::object();
    record["qxUserId"] = owned.userId;
    for (const auto& field : kFields) {
        // The contains test is needed because operator[] on a const object must not be given a
        // missing key. A missing or null member becomes 0 or an empty text, so a record stored
        // without it still downloads whole.
        json value = stored.contains(field.key) ? stored[field.key] : json();
        if (value.is_null())
            value = (field.kind == Kind::Int || field.kind == Kind::IntAsText) ? json(0) : json("");
        // Relies on the stored value being a number, which NewRecord and ReadInt both provide; a
        // stored 1 goes out as "1".
        if (field.kind == Kind::IntAsText) value = std::to_string(value.get<int64_t>());
        record[field.key] = value;
    }
    record["qxCloudId"] = owned.cloudId;
    record["qxFcmToken"] = owned.fcmToken;
    record["qxHighScore"] = owned.highScore;
    record["qxAccumDate"] = owned.accumDate;
    // The client reads "N" as "today's reward has been taken".
    record["qxReceivedDailyReward"] = owned.receivedToday ? "N" : "Y";
    record["qxModified"] = owned.modified;
    return record;
}

json Unknown() {
    json record = Download(NewRecord(0), ServerOwned{});
    // NewRecord(0) filled this with the epoch as a Korean time, 1970-01-01T09:00:00+09:00, which
    // would read as a real moment.
    record["qxHeartCoolTime"] = "";
    return record;
}

}  // namespace qxs::user
