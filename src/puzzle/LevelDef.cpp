/*
 * Turns the text of a puzzle record into a LevelDef. FromStrings runs the decoders in a fixed
 * order, since the targets are read off the decoded goal list and goalNum is the number of
 * targets. The two built-in levels take the same path with literal strings, so they follow the
 * same rules as downloaded ones. The decoders share no state, and bad entries are dropped instead
 * of failing the whole level.
 */
#include "puzzle/LevelDef.h"

#include <charconv>
#include <cstdint>

namespace qx {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Empty pieces are kept: "a,,b" gives three pieces and an empty string gives one empty piece.
// Callers rely on ParseInt to reject those. The views point into the caller's text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(separator, start);
        parts.push_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

constexpr int kTypeTargets = 1;

}  // namespace

bool LevelStrings::ParseInt(std::string_view text, int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow the sign here, because from_chars would accept a minus of its own and
    // let "+-5" through.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::int64_t magnitude = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, magnitude);
    if (ec != std::errc{} || ptr != end) return false;
    // The 64-bit magnitude lets "-2147483648" pass: 2147483648 fits before it is negated, while
    // the same digits without the sign are refused below. On failure `value` is left untouched.
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
    value = static_cast<int>(signedValue);
    return true;
}

std::map<int, int> LevelStrings::DecodeMap(std::string_view mapString) {
    std::map<int, int> mapInfo;
    while (!mapString.empty() && IsSpace(mapString.back())) mapString.remove_suffix(1);
    if (mapString.empty()) return mapInfo;
    for (std::string_view entry : Split(mapString, ',')) {
        const std::vector<std::string_view> parts = Split(entry, ':');
        int index = 0, value = 0;
        if (parts.size() != 2 || !ParseInt(parts[0], index) || !ParseInt(parts[1], value)) continue;
        mapInfo.emplace(index, value);  // the first occurrence of an index wins
    }
    return mapInfo;
}

std::vector<int> LevelStrings::DecodeGoal(std::string_view goalString, int type) {
    std::vector<int> goal;
    // An empty string gives an empty list even for type 1, so the score slot is not added.
    if (goalString.empty()) return goal;
    // Target lists leave out the score slot, which is always 0 for them.
    if (type == kTypeTargets) goal.push_back(0);
    for (std::string_view piece : Split(goalString, ',')) {
        int value = 0;
        if (ParseInt(piece, value)) goal.push_back(value);
    }
    return goal;
}

std::vector<int> LevelStrings::TargetsOf(const std::vector<int>& goal) {
    std::vector<int> targets;
    for (size_t i = 0; i < goal.size(); ++i)
        if (goal[i] > 0) targets.push_back(static_cast<int>(i));
    return targets;
}

// With type 1, "5,0,3,0,0,0" becomes the goal list 0,5,0,3,0,0,0, so the targets are 1 and 3 and
// goalNum is 2.
LevelDef LevelDef::FromStrings(int puzzleNo, int type, std::string_view mapString,
                               std::string_view goalString) {
    LevelDef level;
    level.puzzleNo = puzzleNo;
    level.type = type;
    level.mapInfo = LevelStrings::DecodeMap(mapString);
    level.goal = LevelStrings::DecodeGoal(goalString, type);
    level.targets = LevelStrings::TargetsOf(level.goal);
    level.goalNum = static_cast<int>(level.targets.size());
    return level;
}

LevelDef LevelDef::Tutorial() {
    // Type -1 gets no added score slot, so the string carries its own leading 0. The 3 lands at
    // index 1, the only target.
    return FromStrings(kTutorialKey, -1, "", "0,3,0,0,0,0,0");
}

LevelDef LevelDef::Ranking() {
    return FromStrings(kRankingKey, 99, "", "0");
}

bool LevelDef::FindBuiltIn(int key, LevelDef& out) {
    if (key == kTutorialKey) {
        out = Tutorial();
        return true;
    }
    if (key == kRankingKey) {
        out = Ranking();
        return true;
    }
    return false;
}

}  // namespace qx
