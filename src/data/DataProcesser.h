#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "data/DateTime.h"

namespace qx {

// One block of the second picture layout form: group, then the pair a-b.
struct PictureBlock {
    int group = 0;
    int a = 0;
    int b = 0;
    friend bool operator==(const PictureBlock&, const PictureBlock&) = default;
};

// Conversions between the server's texts and the game's values. Nothing here
// throws: text that does not parse gives the documented default.
class DataProcesser {
  public:
    // Times: "yyyy-MM-ddTHH:mm:ss" local time. The reader also takes a blank for
    // the T, a date alone, "/" or "." between date parts, a fraction of a second
    // and a trailing zone ("Z", "+09:00", turned into local time). Anything else
    // reads as DateTime::MinValue(), the earliest moment.
    static DateTime Get_dateTime_fromServerTime(const std::string& text);
    static std::optional<DateTime> TryParseTime(const std::string& text);
    static std::string Get_serverTime_fromDateTime(DateTime time);
    // Whole seconds of a span for int fields and timers, clamped to the int range
    // (a span from the earliest moment would wrap otherwise).
    static int ClampToIntSeconds(TimeSpan span);
    // "Now!" for a span that is not positive; else days, then (by mode) hours,
    // minutes and seconds with their localised units.
    static std::string Get_TimeString(TimeSpan span, int mode);
    // The next weekly ranking reset: Monday 00:00 Korean time, in local time.
    static DateTime GetRankInitTime();

    // Numbers for display
    static std::string GetCostValue(std::int64_t value);   // 1234567 -> "1,234,567"
    static std::string GetShortValue(std::int64_t value);  // 1500 -> "1.50K"

    static std::string GetLocalizedString(const std::string& keyName);

    // Lists and tables
    static std::vector<std::string> Get_stringList_fromString(const std::string& str);
    static std::vector<int> Get_intList_fromString(const std::string& str);
    static std::map<std::string, std::string> Get_stringDic_fromString(const std::string& str);
    static std::map<int, int> Get_intDic_fromString(const std::string& str);
    // "," + key + ":" + value for each entry.
    static std::string GetString_fromDic(const std::map<std::string, std::string>& dic);
    static std::string GetString_fromDic(const std::map<int, int>& dic);
    static std::string ListToStr(const std::vector<std::string>& list);
    static std::string ListToStr(const std::vector<int>& list);
    template <class T>
    static void DeepCopyList(std::vector<T>& target, const std::vector<T>& source) {
        target = std::vector<T>(source.begin(), source.end());
    }
    template <class K, class V>
    static void DeepCopyDic(std::map<K, V>& target, const std::map<K, V>& source) {
        target = std::map<K, V>(source.begin(), source.end());
    }

    // "x,y" with two integers; (0, 0) otherwise.
    static engine::Vec2 GetVector2_fromString(const std::string& str);
    // "group:i,i,i/group:i,..." -> group -> items (an item that does not parse is 0).
    static std::map<int, std::vector<int>> Get_pictureInfo_fromString(const std::string& str);
    // "group:a-b,a-b/group:a-b" -> (group, a, b) in text order.
    static std::vector<PictureBlock> Get_pictureInfo_fromString_new(const std::string& str);

    // JSON text helpers
    static std::string AddOnJson_scheduleNo(const std::string& data, int scheduleNo);
    // The text as a JSON string literal, quotes included; broken UTF-8 is
    // replaced rather than allowed to throw. Every text a body is built from
    // goes through it, so no value can break the body's shape.
    static std::string JsonString(const std::string& text);
    static std::string Get_postData(const std::string& columnName, const std::string& content);
    static std::string Get_postData(const std::string& columnName, int content);

    // The whole text of a file, or "파일이 없습니다." when there is none.
    static std::string ReadTxt(const std::string& filePath);

    // Descrambles a stored server address or endpoint path (Scramble.h).
    static std::string StartSomething(const std::string& text);
};

}  // namespace qx
