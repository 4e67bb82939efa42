/*
 * Splits marked-up text into the visible characters and a list of style spans over them. ParseInto
 * evens out the line breaks, cuts the text at its angle brackets and feeds the pieces in order to
 * a Parser, which appends text to the output and keeps the currently open styles. Tags only change
 * that state; a span is opened when text follows, so tags with no text between them leave no empty
 * spans. A tag the parser refuses is fed back to it as text.
 */
#include "ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The match is exact and case-sensitive, so "Red" is not found and its tag stays visible.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& n : kNames)
        if (n.name == name) return n.color;
    return std::nullopt;
}

// Colours and sizes are stacks, so a closing tag brings back the enclosing value; bold needs only
// a nesting depth.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

// "40", "40.5" or "40px"; nullopt unless a positive number.
std::optional<float> ParseSize(std::string_view value) {
    // A bare "px" keeps its letters here and then fails as a number.
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string text(value);
    char* end = nullptr;
    const float size = std::strtof(text.c_str(), &end);
    // The whole text must be consumed, so "40abc" fails; writing the test as !(size > 0) also
    // rejects NaN.
    if (text.empty() || end != text.c_str() + text.size() || !(size > 0)) return std::nullopt;
    return size;
}

class Parser {
  public:
    explicit Parser(RichText& out) : out_(out) {}

    void Text(std::string_view s) {
        if (s.empty()) return;
        // Must run before the append, since a new span takes its begin from the current length of
        // plain. It also guarantees that spans.back() exists.
        OpenSpanIfStyleChanged();
        out_.plain.append(s.data(), s.size());
        out_.spans.back().end = out_.plain.size();
    }
    // Returns false if the tag is not one we understand (it is then shown as text).
    bool Tag(std::string_view tag) {
        // A closing tag with nothing open is dropped.
        if (tag == "b") {
            ++style_.bold;
        } else if (tag == "/b") {
            if (style_.bold > 0) --style_.bold;
        } else if (tag == "/color") {
            // Closes <#...> and <color=...> alike, as both push onto the same stack.
            if (!style_.colors.empty()) style_.colors.pop_back();
        } else if (tag == "/size") {
            if (!style_.sizes.empty()) style_.sizes.pop_back();
        } else if (tag.substr(0, 5) == "size=") {
            auto size = ParseSize(tag.substr(5));
            // Refused before anything is pushed, so a bad tag leaves the style as it was.
            if (!size) return false;
            style_.sizes.push_back(*size);
        } else if (!tag.empty() && tag[0] == '#') {
            auto c = ParseHexColor(tag);
            if (!c) return false;
            style_.colors.push_back(*c);
        } else if (tag.substr(0, 6) == "color=") {
            std::string_view value = tag.substr(6);
            // Both "red" and 'red' in quotes name the same colour. The size check keeps size() - 2
            // from wrapping around, and an empty pair of quotes ends up refused.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                value = value.substr(1, value.size() - 2);
            auto c = value.empty()     ? std::nullopt
                     : value[0] == '#' ? ParseHexColor(value)
                                       : NamedColor(value);
            if (!c) return false;
            style_.colors.push_back(*c);
        } else {
            return false;
        }
        // Set even when a stray closing tag changed nothing; the comparison in
        // OpenSpanIfStyleChanged sorts that out.
        styleChanged_ = true;
        return true;
    }

  private:
    void OpenSpanIfStyleChanged() {
        if (!out_.spans.empty() && !styleChanged_) return;
        styleChanged_ = false;
        TextSpan span;
        span.begin = span.end = out_.plain.size();
        if (!style_.colors.empty()) span.color = style_.colors.back();
        if (!style_.sizes.empty()) span.size = style_.sizes.back();
        span.bold = style_.bold > 0;
        // If the tags cancelled out, the last span simply goes on: "a<b></b>c" gives one span over
        // "ac".
        if (!out_.spans.empty()) {
            TextSpan& last = out_.spans.back();
            const bool same = last.bold == span.bold && last.size == span.size &&
                              last.color.has_value() == span.color.has_value() &&
                              (!span.color || *last.color == *span.color);
            if (same) return;
            if (last.begin == last.end) {
                last = span;
                return;
            }
        }
        out_.spans.push_back(span);
    }

    RichText& out_;
    Style style_;
    bool styleChanged_ = true;
};

// "\r\n" counts as one break and a lone "\r" as another, so "a\r\nb\rc" becomes "a\nb\nc". The
// result is never longer than the input, so the reserve is enough.
std::string NormaliseLineBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    // Both accepted lengths are even, so the loop can read digits in pairs without passing the
    // end.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "FF8000" gives 255, 128 and 0, that is 1, about 0.502 and 0.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

RichText RichText::Parse(std::string_view markup, bool richText) {
    RichText out;
    ParseInto(markup, richText, out);
    return out;
}

// The markup must not view out.plain, which is emptied before the markup is read.
void RichText::ParseInto(std::string_view markup, bool richText, RichText& out) {
    // Only a text with carriage returns needs a normalised copy.
    std::string normalised;
    if (markup.find('\r') != std::string_view::npos) normalised = NormaliseLineBreaks(markup);
    // A text with a carriage return never normalises to an empty one, so empty means that no copy
    // was made.
    const std::string_view text = normalised.empty() ? markup : std::string_view(normalised);
    out.plain.clear();
    out.spans.clear();
    Parser parser(out);
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t open = richText ? rest.find('<') : std::string_view::npos;
        if (open == std::string_view::npos) {
            parser.Text(rest);
            break;
        }
        parser.Text(rest.substr(0, open));
        rest.remove_prefix(open);
        const size_t close = rest.find('>');
        // Starts at 1 to skip the bracket that opens this tag.
        const size_t nextOpen = rest.find('<', 1);
        // In "1 < 2 <b>x</b>" the first '<' meets another '<' before any '>', so it is shown as
        // text and <b> still works.
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            parser.Text(rest.substr(0, 1));  // a lone '<'
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view tag = rest.substr(1, close - 1);
        if (!parser.Tag(tag)) parser.Text(rest.substr(0, close + 1));
        rest.remove_prefix(close + 1);
    }
    // Empty text, or text made only of tags, still gets one span with the default style, so
    // readers can count on at least one.
    if (out.spans.empty()) out.spans.push_back({});
}

}  // namespace engine
