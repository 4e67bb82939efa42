/*
 * Parses decimal numbers strictly and trims and splits text. ParseInt narrows what ParseInt64
 * accepts, so both share one grammar and report failure as an empty optional.
 */
#include "data/TextNumbers.h"

#include <cctype>
#include <climits>

namespace qx {

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<long long> ParseInt64(std::string_view text) {
    text = TrimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate as a negative number: its range is one larger.
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. Division truncates toward
        // zero: at -922337203685477580 a digit 8 still passes and gives LLONG_MIN exactly, while a
        // digit 9 raises the limit to -922337203685477579 and is refused.
        if (value < (LLONG_MIN + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // LLONG_MIN has no positive counterpart, so negating it would overflow.
        if (value == LLONG_MIN) return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    auto value = ParseInt64(text);
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always added: "a," gives "a" and "", and empty text
    // gives one empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace qx
