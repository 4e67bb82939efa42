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
};

// Text with its markup resolved: the visible characters and their styles.
// Understood tags: <#RRGGBB>, <#RRGGBBAA>, <color=#RRGGBB[AA]> and <color=name>
// closed by </color>, and <b> ... </b>. Tags nest. A tag that is not understood
// stays in the text as written, as does a stray closing tag. Line breaks "\r\n",
// "\r" and "\n" all become "\n".
struct RichText {
    std::string plain;
    std::vector<TextSpan> spans;  // cover `plain` from start to end, in order

    static RichText Parse(std::string_view markup, bool richText = true);
};

// "#RRGGBB" or "#RRGGBBAA" (also without '#'); nullopt if malformed.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
