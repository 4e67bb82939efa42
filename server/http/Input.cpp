/*
 * Turns query parameters and JSON body members into checked values for the route handlers. Ids
 * from either source pass IsValidUserId, and numbers that arrive as text pass ParseInt, so the
 * same rule holds wherever they come from. A handler with a body calls JsonBody first, because the
 * member readers search the object it returns. Nothing is kept between calls.
 */
#include "http/Input.h"

#include <charconv>

#include "game/InputError.h"

namespace qxs::http {
namespace {

int64_t ParseInt(const std::string& text, const char* name, int64_t min, int64_t max) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so for "12abc" it
    // succeeds with end at the 'a', and only the comparison with the text's end refuses it. A
    // leading space or plus sign fails as well, while a leading minus is read.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw InputError(std::string(name) + " must be a whole number");
    if (value < min || value > max) throw InputError(std::string(name) + " is out of range");
    return value;
}

bool HasControl(const std::string& text) {
    // The bytes must be unsigned here: where char is signed, UTF-8 bytes from 0x80 up would be
    // negative, count as below 0x20 and get Korean text refused.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

bool IsValidUserId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':' ||
                        c == '@';
        if (!ok) return false;
    }
    return true;
}

std::string UserIdParam(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) throw InputError(std::string(name) + " is missing");
    // Two values for one id would leave it to chance which one is acted on.
    if (req.get_param_value_count(name) != 1) throw InputError(std::string(name) + " is repeated");
    std::string id = req.get_param_value(name);
    if (!IsValidUserId(id)) throw InputError(std::string(name) + " is not a valid id");
    return id;
}

int64_t IntParam(const httplib::Request& req, const char* name, int64_t min, int64_t max) {
    if (!req.has_param(name)) throw InputError(std::string(name) + " is missing");
    return ParseInt(req.get_param_value(name), name, min, max);
}

json JsonBody(const httplib::Request& req) {
    json body = json::parse(req.body, nullptr, false);
    // The false passed to parse turns its exceptions off, so a syntax error comes back as a
    // discarded value.
    if (body.is_discarded()) throw InputError("the body is not valid JSON");
    if (!body.is_object()) throw InputError("the body must be a JSON object");
    return body;
}

std::string UserIdMember(const json& body, const char* key) {
    auto found = body.find(key);
    if (found == body.end() || !found->is_string())
        throw InputError(std::string(key) + " is missing or not a text");
    std::string id = found->get<std::string>();
    if (!IsValidUserId(id)) throw InputError(std::string(key) + " is not a valid id");
    return id;
}

std::string TextMember(const json& body, const char* key, size_t maxBytes) {
    auto found = body.find(key);
    if (found == body.end() || !found->is_string())
        throw InputError(std::string(key) + " is missing or not a text");
    std::string text = found->get<std::string>();
    // The limit counts bytes, not characters: with 32, ten Hangul syllables of three bytes each
    // fit (30) and eleven do not (33).
    if (text.size() > maxBytes || HasControl(text))
        throw InputError(std::string(key) + " is too long or has control characters");
    return text;
}

int64_t IntMember(const json& body, const char* key, int64_t min, int64_t max) {
    auto found = body.find(key);
    if (found == body.end()) throw InputError(std::string(key) + " is missing");
    if (found->is_number_integer()) {
        // Has to come before the conversion to int64_t, where 9223372036854775808 would wrap to a
        // negative number and the range check would judge the wrong value.
        if (found->is_number_unsigned() && found->get<uint64_t>() > uint64_t(INT64_MAX))
            throw InputError(std::string(key) + " is out of range");
        const int64_t value = found->get<int64_t>();
        if (value < min || value > max) throw InputError(std::string(key) + " is out of range");
        return value;
    }
    if (found->is_string()) return ParseInt(found->get<std::string>(), key, min, max);
    // A JSON number with a fraction or exponent, such as 5.0, is held as floating point and ends
    // here, as do null and booleans.
    throw InputError(std::string(key) + " must be a whole number");
}

}  // namespace qxs::http
