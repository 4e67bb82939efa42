/*
 * Encodes a query value byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "net/RequestText.h"

namespace qx {

std::string RequestText::UrlEncode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 0x7F cannot give a negative index into kHex: 0xE9 splits into
    // 14 and 9 and becomes %E9.
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace qx
