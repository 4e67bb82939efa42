#pragma once

#include <httplib.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Reading request inputs. Every reader checks type, length and range and throws
// InputError (answered with 400) instead of letting odd input reach the store.
namespace qxs::http {

using nlohmann::json;

// User ids are device ids with a suffix, or ids a hosting page reports: 1 to 128 of
// letters, digits and "_-.:@".
bool IsValidUserId(const std::string& id);

std::string UserIdParam(const httplib::Request& req, const char* name);
int64_t IntParam(const httplib::Request& req, const char* name, int64_t min, int64_t max);

// The body as a JSON object.
json JsonBody(const httplib::Request& req);
std::string UserIdMember(const json& body, const char* key);
std::string TextMember(const json& body, const char* key, size_t maxBytes);
// A whole number, as a JSON number or a text of digits.
int64_t IntMember(const json& body, const char* key, int64_t min, int64_t max);

}  // namespace qxs::http
