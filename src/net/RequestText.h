#pragma once

#include <string>

namespace qx {

// Pieces of request texts. Bodies are built as text in a fixed member order,
// so every text value goes through DataProcesser::JsonString and every query
// value through UrlEncode; nothing an outsider types can break the request's shape.
class RequestText {
  public:
    // Percent-encodes everything but the unreserved characters (RFC 3986).
    static std::string UrlEncode(const std::string& value);
};

}  // namespace qx
