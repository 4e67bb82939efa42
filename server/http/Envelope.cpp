/*
 * Builds the three-member answer in two ways, as a JSON object or directly as text around data
 * already serialised, which saves parsing that data again.
 */
#include "http/Envelope.h"

namespace qxs::http {
namespace {

constexpr const char* kOkCode = "0";
constexpr const char* kOkMessage = "정상처리";

}  // namespace

json Envelope(const json& data) {
    return {{"resultCode", kOkCode}, {"resultMsg", kOkMessage}, {"resultData", data}};
}

std::string WireText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Members in the order the JSON objects keep them (sorted by name).
std::string EnvelopeText(std::string_view dataText) {
    // The data is inserted unchecked, so it must be valid JSON: [1] gives "resultData":[1].
    std::string text = R"({"resultCode":)" + WireText(kOkCode) + R"(,"resultData":)";
    text.append(dataText);
    text += R"(,"resultMsg":)" + WireText(kOkMessage) + "}";
    return text;
}

json ErrorEnvelope(int status, const std::string& message, const json& data) {
    return {{"resultCode", std::to_string(status)}, {"resultMsg", message}, {"resultData", data}};
}

}  // namespace qxs::http
