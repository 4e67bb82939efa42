// Lists, tables, positions and the picture layout strings.
#include <algorithm>
#include <cctype>

#include "data/DataProcesser.h"
#include "data/TextNumbers.h"
#include "puzzle/LevelDef.h"

namespace qx {

namespace {

// Shared loop for "key:value,key:value" texts. parseValue returns an optional, and an empty one
// drops that entry alone. The cut is at the first colon, so "a:b:c" gives a -> "b:c".
template <class Value, class ParseValue>
std::map<std::string, Value> ParseTable(const std::string& str, ParseValue parseValue) {
    std::map<std::string, Value> table;
    if (str.empty()) return table;
    for (const auto& entry : SplitText(str, ',')) {
        auto colon = entry.find(':');
        // An empty piece, such as the one before the leading comma that GetString_fromDic writes,
        // has no colon and is dropped here, so that output can be read back.
        if (colon == std::string::npos) continue;
        auto value = parseValue(entry.substr(colon + 1));
        // emplace leaves an existing key alone, so the first duplicate wins: "a:1,a:2" keeps a ->
        // 1.
        if (value) table.emplace(entry.substr(0, colon), *value);
    }
    return table;
}

}  // namespace

std::vector<std::string> DataProcesser::Get_stringList_fromString(const std::string& str) {
    std::string clean = str;
    // Quotes go before the split, so they do not protect a comma: "\"a,b\"" gives two items, a and
    // b.
    clean.erase(std::remove(clean.begin(), clean.end(), '"'), clean.end());
    std::vector<std::string> list;
    if (clean.empty()) return list;
    for (auto& item : SplitText(clean, ',')) {
        // Empty items are dropped, so "a,,b" gives two items and an index need not match the
        // position in the text.
        if (!item.empty()) list.push_back(std::move(item));
    }
    return list;
}

std::vector<int> DataProcesser::Get_intList_fromString(const std::string& str) {
    std::vector<int> list;
    if (str.empty()) return list;
    for (const auto& item : SplitText(str, ',')) {
        // An item that does not parse is left out instead of becoming 0, so later items move up.
        if (auto value = ParseInt(item)) list.push_back(*value);
    }
    return list;
}

std::map<std::string, std::string> DataProcesser::Get_stringDic_fromString(const std::string& str) {
    // The lambda's result is never empty, so only a missing colon can drop an entry; "a:" is kept
    // with an empty value.
    return ParseTable<std::string>(
        str, [](const std::string& value) { return std::optional<std::string>(value); });
}

// One reading of "cell:value" lists for the content records and the rules:
// the rules' decoder (the first occurrence of a cell wins, "05" is cell 5).
std::map<int, int> DataProcesser::Get_intDic_fromString(const std::string& str) {
    return LevelStrings::DecodeMap(str);
}

// Nothing is escaped: a key must hold no comma or colon and a value no comma, or reading the text
// back gives other entries. Entries come out in key order.
std::string DataProcesser::GetString_fromDic(const std::map<std::string, std::string>& dic) {
    std::string text;
    for (const auto& [key, value] : dic) text += "," + key + ":" + value;
    return text;
}

std::string DataProcesser::GetString_fromDic(const std::map<int, int>& dic) {
    std::string text;
    for (const auto& [key, value] : dic) {
        text += "," + std::to_string(key) + ":" + std::to_string(value);
    }
    return text;
}

std::string DataProcesser::ListToStr(const std::vector<std::string>& list) {
    std::string text;
    // The separator goes before each item but the first, so there is no trailing comma and an
    // empty list gives an empty text.
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
    return text;
}

std::string DataProcesser::ListToStr(const std::vector<int>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i ? "," : "") + std::to_string(list[i]);
    }
    return text;
}

engine::Vec2 DataProcesser::GetVector2_fromString(const std::string& str) {
    auto parts = SplitText(str, ',');
    // Exactly two parts are required, so "3,4,5" gives the default vector, not its first two
    // numbers.
    if (parts.size() != 2) return {};
    auto x = ParseInt(parts[0]);
    auto y = ParseInt(parts[1]);
    if (!x || !y) return {};
    return {static_cast<float>(*x), static_cast<float>(*y)};
}

std::map<int, std::vector<int>> DataProcesser::Get_pictureInfo_fromString(const std::string& str) {
    std::map<int, std::vector<int>> picture;
    if (str.empty()) return picture;
    for (const auto& group : SplitText(str, '/')) {
        auto colon = group.find(':');
        if (colon == std::string::npos) continue;
        auto number = ParseInt(group.substr(0, colon));
        // A repeated group number is ignored; the first one keeps its items. The test for an empty
        // number must come first, since the second half dereferences it.
        if (!number || picture.count(*number)) continue;
        std::vector<int> items;
        for (const auto& item : SplitText(group.substr(colon + 1), ',')) {
            // Zero holds the place of a bad item so the others keep their index: "1:3,x,5" gives 1
            // -> {3, 0, 5}.
            items.push_back(ParseInt(item).value_or(0));
        }
        picture.emplace(*number, std::move(items));
    }
    return picture;
}

std::vector<PictureBlock> DataProcesser::Get_pictureInfo_fromString_new(const std::string& str) {
    std::vector<PictureBlock> blocks;
    if (str.empty()) return blocks;
    // "1:2-3,4-5/2:6-7" gives (1,2,3), (1,4,5), (2,6,7). Unlike the map form, a repeated group
    // number adds more blocks, and a group with no readable pair leaves no trace.
    for (const auto& group : SplitText(str, '/')) {
        auto colon = group.find(':');
        if (colon == std::string::npos) continue;
        auto number = ParseInt(group.substr(0, colon));
        if (!number) continue;
        for (const auto& item : SplitText(group.substr(colon + 1), ',')) {
            // The first dash splits the pair, so a cannot carry a minus sign while b can: "2--3"
            // passes "2" and "-3" to ParseInt.
            auto dash = item.find('-');
            if (dash == std::string::npos) continue;
            auto a = ParseInt(item.substr(0, dash));
            auto b = ParseInt(item.substr(dash + 1));
            if (a && b) blocks.push_back({*number, *a, *b});
        }
    }
    return blocks;
}

}  // namespace qx
