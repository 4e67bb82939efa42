#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qx {

// Parses a server answer or a saved file; nothing when it is not JSON.
std::optional<nlohmann::json> ParseJson(const std::string& text);

// The envelope's "resultData"; null when the answer has none (or is not an object).
const nlohmann::json* ResultData(const nlohmann::json& envelope);

// Reads the members of one wire record. Numbers are taken as JSON numbers or as
// texts of digits; texts also from numbers and booleans. Missing or null members
// give the default. A member of a type that cannot be read clears ok(), which
// makes the record fail to build.
class WireReader {
  public:
    explicit WireReader(const nlohmann::json& record) : record_(record), ok_(record.is_object()) {}

    int Int(const char* key, int defaultValue = 0);
    long long Int64(const char* key, long long defaultValue = 0);
    std::string Str(const char* key, const std::string& defaultValue = "");
    bool Has(const char* key) const;

    bool ok() const { return ok_; }

  private:
    const nlohmann::json* Member(const char* key) const;

    const nlohmann::json& record_;
    bool ok_;
};

}  // namespace qx
