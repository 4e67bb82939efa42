// Numbers for display, JSON text helpers, files and the localisation lookup.
#include <nlohmann/json.hpp>

#include "data/DataProcesser.h"
#include "data/Localization.h"
#include "platform/Services.h"

namespace qx {

namespace {

std::uint64_t Magnitude(std::int64_t value) {
    // Negating in unsigned arithmetic also covers the most negative value.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::string GroupThousands(std::uint64_t value) {
    std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string DataProcesser::JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DataProcesser::GetCostValue(std::int64_t value) {
    return (value < 0 ? "-" : "") + GroupThousands(Magnitude(value));
}

std::string DataProcesser::GetShortValue(std::int64_t value) {
    static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T"};
    std::uint64_t m = Magnitude(value);
    std::string sign = value < 0 ? "-" : "";
    int p = 0;
    std::uint64_t divisor = 1;
    while (m / divisor >= 1000) {
        divisor *= 1000;
        ++p;
    }
    if (p < 1) return sign + std::to_string(m);
    // m / 1000^p to two decimals, the midpoint rounded away from zero; exact
    // integer arithmetic instead of a logarithm that can land just below a power.
    unsigned __int128 hundredths =
        (static_cast<unsigned __int128>(m) * 200 + divisor) / (2 * divisor);
    auto whole = static_cast<std::uint64_t>(hundredths / 100);
    auto fraction = static_cast<unsigned>(hundredths % 100);
    std::string decimals = (fraction < 10 ? "0" : "") + std::to_string(fraction);
    return sign + std::to_string(whole) + "." + decimals + kSuffixes[p < 4 ? p : 4];
}

std::string DataProcesser::GetLocalizedString(const std::string& keyName) {
    return Localization::Lookup(keyName);
}

std::string DataProcesser::AddOnJson_scheduleNo(const std::string& data, int scheduleNo) {
    auto brace = data.find('{');
    if (brace == std::string::npos) return data;
    std::string member = "\"scheduleNo\":\"" + std::to_string(scheduleNo) + "\"";
    // An empty object takes the member without the comma that would break it.
    auto next = data.find_first_not_of(" \t\r\n", brace + 1);
    if (next == std::string::npos || data[next] != '}') member += ",";
    return data.substr(0, brace + 1) + member + data.substr(brace + 1);
}

std::string DataProcesser::Get_postData(const std::string& columnName, const std::string& content) {
    return "," + JsonString(columnName) + ":" + JsonString(content);
}

std::string DataProcesser::Get_postData(const std::string& columnName, int content) {
    return "," + JsonString(columnName) + ":" + std::to_string(content);
}

std::string DataProcesser::ReadTxt(const std::string& filePath) {
    auto text = platform::Services::files().ReadFile(filePath);
    return text ? *text : "파일이 없습니다.";
}

}  // namespace qx
