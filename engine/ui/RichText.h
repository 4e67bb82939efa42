#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine {

// A stretch of the visible text with one style.
struct TextSpan {
    size_t begin = 0;  // bytes of RichText::plain
    size_t end = 0;
    std::optional<Color> color;
    bool bold = false;
    std::optional<float> size;  // font size from a <size=N> tag; none: the text's own
};

// Text with its markup resolved: the visible characters and their styles.
// Understood tags: <#RRGGBB>, <#RRGGBBAA>, <color=#RRGGBB[AA]> and <color=name>
// closed by </color>, <b> ... </b> and <size=N> ... </size> (N in the same units
// as the text's font size). Tags nest. A tag that is not understood stays in
// the text as written; a closing tag of an understood kind with nothing open
// is dropped (texts write "남은 시간 </color><#FF0000>5</color>"). Line breaks
// "\r\n", "\r" and "\n" all become "\n".
struct RichText {
    std::string plain;
    std::vector<TextSpan> spans;  // cover `plain` from start to end, in order

    static RichText Parse(std::string_view markup, bool richText = true);
    // The same into `out`, reusing its storage (a changing number allocates nothing).
    static void ParseInto(std::string_view markup, bool richText, RichText& out);
};

// "#RRGGBB" or "#RRGGBBAA" (also without '#'); nullopt if malformed.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
