/*
 * Reads JSON tolerantly and turns members into numbers or text. Every getter goes through Member,
 * which treats a missing key and an explicit null alike. Unreadable values give the default and
 * clear a flag that is never set again, so a caller can read all members and check ok() once at
 * the end.
 */
#include "data/WireReader.h"

#include <cmath>
#include <limits>

#include "data/TextNumbers.h"

namespace qx {

std::optional<nlohmann::json> ParseJson(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, the parser reports bad text through a discarded value.
    if (json.is_discarded()) return std::nullopt;
    return json;
}

const nlohmann::json* ResultData(const nlohmann::json& envelope) {
    if (!envelope.is_object()) return nullptr;
    auto found = envelope.find("resultData");
    if (found == envelope.end() || found->is_null()) return nullptr;
    // The pointer leads into the envelope, so the envelope must outlive its use.
    return &*found;
}

const nlohmann::json* WireReader::Member(const char* key) const {
    if (!record_.is_object()) return nullptr;
    auto found = record_.find(key);
    if (found == record_.end() || found->is_null()) return nullptr;
    return &*found;
}

bool WireReader::Has(const char* key) const {
    return Member(key) != nullptr;
}

long long WireReader::Int64(const char* key, long long defaultValue) {
    const auto* value = Member(key);
    if (!value) return defaultValue;
    if (value->is_number_integer()) {
        // Unsigned values count as integers too, and one above the signed maximum would change its
        // value in the conversion below.
        if (value->is_number_unsigned() &&
            value->get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
            ok_ = false;
            return defaultValue;
        }
        return value->get<long long>();
    }
    if (value->is_number_float()) {
        double number = value->get<double>();
        // Whole values such as 3.0 are taken and 3.5 is refused. The 9e18 bound lies below the
        // long long limit of about 9.22e18, so the cast cannot overflow.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9e18) {
            return static_cast<long long>(number);
        }
    } else if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        // Blank text counts as a missing number, not as an error.
        if (TrimSpaces(text).empty()) return defaultValue;
        if (auto number = ParseInt64(text)) return *number;
    }
    ok_ = false;
    return defaultValue;
}

int WireReader::Int(const char* key, int defaultValue) {
    // If Int64 failed, it returned the int default, which passes the range check, and ok() stays
    // false.
    long long value = Int64(key, defaultValue);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        ok_ = false;
        return defaultValue;
    }
    return static_cast<int>(value);
}

std::string WireReader::Str(const char* key, const std::string& defaultValue) {
    const auto* value = Member(key);
    if (!value) return defaultValue;
    if (value->is_string()) return value->get<std::string>();
    // Dumping gives the JSON spelling: 12 becomes "12" and true becomes "true".
    if (value->is_number() || value->is_boolean()) return value->dump();
    ok_ = false;
    return defaultValue;
}

}  // namespace qx
