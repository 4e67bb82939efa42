#pragma once

#include <nlohmann/json.hpp>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qxs::http {

using nlohmann::json;

// Every answer is {"resultCode", "resultMsg", "resultData"}; the client reads only the data.
json Envelope(const json& data);
json ErrorEnvelope(int status, const std::string& message, const json& data = nullptr);
// Answers as sent: compact, UTF-8 kept, invalid bytes replaced.
constexpr const char* kJsonType = "application/json; charset=utf-8";
std::string WireText(const json& value);
// The text of Envelope(data) for data already in wire text.
std::string EnvelopeText(std::string_view dataText);

// An answer other than success, with its status and, where the protocol wants one,
// the data the client reads anyway (an empty user record, the unchanged reward state).
class ApiError : public std::runtime_error {
  public:
    ApiError(int status, const std::string& message, json data = nullptr,
             int64_t retryAfterSeconds = 0)
        : std::runtime_error(message),
          status(status),
          data(std::move(data)),
          retryAfterSeconds(retryAfterSeconds) {}
    int status;
    json data;
    int64_t retryAfterSeconds;  // sent as Retry-After when above 0
};

}  // namespace qxs::http
