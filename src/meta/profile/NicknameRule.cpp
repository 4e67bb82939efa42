/*
 * Judges a nickname by trimming it and then reading it one code point at a time. The first refused
 * character ends the check, so its message wins over the length message.
 */
#include "meta/profile/NicknameRule.h"

#include "ui/Utf8.h"

namespace qx {
namespace {

bool Refused(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    const bool invisible = (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF ||
                           c == 0x00AD || c == 0x180E;
    return control || bidi || invisible || c == 0xFFFD;  // U+FFFD: bytes that are not UTF-8
}

}  // namespace

std::string NicknameRule::Trimmed(const std::string& nickname) {
    const size_t first = nickname.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // For two spaces, "ab" and one space, first is 2 and last is 3, so 2 bytes are kept.
    return nickname.substr(first, nickname.find_last_not_of(' ') - first + 1);
}

std::string NicknameRule::Check(const std::string& nickname) {
    const std::string name = Trimmed(nickname);
    engine::Utf8Reader reader(name);
    char32_t c;
    size_t length = 0;
    while (reader.Next(c)) {
        if (Refused(c)) return kBadCharacter;
        ++length;
    }
    // Code points are counted, not bytes. A blank name has length 0 and gets this message too, as
    // its text gives the whole range.
    if (length == 0 || length > kMaxLength) return kTooLong;
    return "";
}

}  // namespace qx
