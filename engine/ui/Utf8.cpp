/*
 * Converts between UTF-8 bytes and code points, and counts or measures text through the same
 * reader. Malformed input does not stop reading: a bad byte yields U+FFFD and the position moves
 * on by one, so the loops always finish.
 */
#include "ui/Utf8.h"

namespace engine {

bool Utf8Reader::Next(char32_t& out) {
    if (pos_ >= text_.size()) return false;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[i]); };
    const unsigned char lead = byte(pos_);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        out = lead;
        ++pos_;
        // The lead byte's high bits give the number of continuation bytes, and its low bits start
        // the code point.
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        out = 0xFFFD;
        ++pos_;
        return true;
    }
    if (pos_ + static_cast<size_t>(extra) >= text_.size()) {  // cut off at the end
        out = 0xFFFD;
        ++pos_;
        return true;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos_ + static_cast<size_t>(i));
        // Skipping only the lead keeps what follows: E2 41 42 reads as U+FFFD, "A", "B".
        if ((b & 0xC0) != 0x80) {
            out = 0xFFFD;
            ++pos_;
            return true;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos_ += static_cast<size_t>(extra) + 1;
    out = cp;
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsWideCharacter(char32_t c) {
    // Covers Hangul, CJK and fullwidth ranges; code points above U+FFFF return false.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}

size_t Utf8Length(std::string_view text) {
    Utf8Reader reader(text);
    size_t n = 0;
    char32_t c;
    while (reader.Next(c)) ++n;
    return n;
}

size_t Utf8PrefixBytes(std::string_view text, size_t count) {
    Utf8Reader reader(text);
    char32_t c;
    // The reader does the work, so the result falls after a whole character: 2 characters of "aé"
    // take 3 bytes. A count past the end gives the full size.
    for (size_t i = 0; i < count && reader.Next(c); ++i) {
    }
    return reader.position();
}

}  // namespace engine
