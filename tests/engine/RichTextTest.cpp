/*
 * Checks how marked-up text is split into plain text and styled spans, and how hex colours are
 * read. Describe turns the parsed spans into one string, so a table row can hold the markup, the
 * expected plain text and the expected spans side by side. Recognised tags vanish from the plain
 * text and live on only as span styles, while unknown or malformed ones stay in it as written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/RichText.h"

using namespace engine;

namespace {

// A span written as "text|#RRGGBBAA|b" for compact expectations.
std::string Describe(const RichText& r) {
    std::string out;
    for (const TextSpan& s : r.spans) {
        if (!out.empty()) out += ' ';
        out += '[';
        // Begin and end count bytes, not letters, so Korean text comes out whole only if the
        // parser cuts between complete UTF-8 characters.
        out.append(r.plain, s.begin, s.end - s.begin);
        if (s.color) {
            // Eight digits and the terminator need 9 bytes, which fits as long as the channels
            // stay within 0 to 1.
            char hex[10];
            // Adding a half rounds to the nearest byte instead of cutting off, so hex 80, stored
            // as 128 / 255, prints as 80 again.
            auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(s.color->r), byte(s.color->g),
                          byte(s.color->b), byte(s.color->a));
            out += "|#";
            out += hex;
        }
        if (s.bold) out += "|b";
        // Styles are written in the fixed order colour, bold, size, however the tags were nested,
        // so expectations must follow it too. A fraction in the size is dropped.
        if (s.size) out += "|s" + std::to_string(static_cast<int>(*s.size));
        out += ']';
    }
    return out;
}

// A closing tag brings back the enclosing value of its own kind, and a tag left open lasts to the
// end of the text. When an opening tag is malformed, as with size 0 or bad hex digits, it stays as
// text; its closing tag then has nothing to close and disappears. The i tag is not known at all,
// so both of its halves stay.
TEST(RichTextTest, ParsesTheTagsTheGameTextsCarry) {
    struct Case {
        const char* markup;
        const char* plain;
        const char* spans;
    } cases[] = {
        {"코인이 부족합니다", "코인이 부족합니다", "[코인이 부족합니다]"},
        {"<#E57B77>코인이 부족합니다</color>", "코인이 부족합니다",
         "[코인이 부족합니다|#E57B77FF]"},
        {"a<#FF000080>b</color>c", "abc", "[a] [b|#FF000080] [c]"},
        {"<b>굵게</b> 보통", "굵게 보통", "[굵게|b] [ 보통]"},
        {"<#00FF00>초<b>록</b></color>", "초록", "[초|#00FF00FF] [록|#00FF00FF|b]"},
        {"<color=#0000FF>파랑</color>", "파랑", "[파랑|#0000FFFF]"},
        // Nested colours return to the outer one.
        {"<#FF0000>a<#00FF00>b</color>c</color>", "abc",
         "[a|#FF0000FF] [b|#00FF00FF] [c|#FF0000FF]"},
        // Not understood: shown as written.
        {"1 < 2 > 0", "1 < 2 > 0", "[1 < 2 > 0]"},
        {"<#XYZ>x</color>", "<#XYZ>x", "[<#XYZ>x]"},
        // Sizes, nested and mixed with the other tags.
        {"<size=60>큰</size> 글자", "큰 글자", "[큰|s60] [ 글자]"},
        {"<size=50px>a<size=30>b</size><b>c</b></size>", "abc", "[a|s50] [b|s30] [c|b|s50]"},
        {"<#FF0000><size=40>5</size></color>초", "5초", "[5|#FF0000FF|s40] [초]"},
        {"<size=0>x</size>", "<size=0>x", "[<size=0>x]"},
        {"<size=big>x", "<size=big>x", "[<size=big>x]"},
        // A closing tag with nothing open is dropped, as the game's texts need.
        {"남은 시간 </color><#FF0000>5</color>", "남은 시간 5", "[남은 시간 ] [5|#FF0000FF]"},
        {"a</b>b</size>c", "abc", "[abc]"},
        {"<i>x</i>", "<i>x</i>", "[<i>x</i>]"},
        {"<#FF0000>열린 채", "열린 채", "[열린 채|#FF0000FF]"},
        // Line breaks of every kind become "\n".
        {"줄1\r\n줄2\r줄3\n줄4", "줄1\n줄2\n줄3\n줄4", "[줄1\n줄2\n줄3\n줄4]"},
    };
    for (const auto& c : cases) {
        const RichText r = RichText::Parse(c.markup);
        EXPECT_EQ(r.plain, c.plain) << c.markup;
        EXPECT_EQ(Describe(r), c.spans) << c.markup;
    }
}

// The second argument switches tag handling off, which leaves one unstyled span over the whole
// input.
TEST(RichTextTest, PlainModeKeepsTagsAsText) {
    const RichText r = RichText::Parse("<b>x</b>", false);
    EXPECT_EQ(r.plain, "<b>x</b>");
    EXPECT_EQ(Describe(r), "[<b>x</b>]");
}

TEST(RichTextTest, HexColoursNeedSixOrEightDigits) {
    // The leading hash is optional and six digits imply full alpha. The colours are compared
    // exactly, so the expected channels are written as the same division by 255.
    EXPECT_EQ(ParseHexColor("#FF8000"), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(ParseHexColor("00000080"), (Color{0, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(ParseHexColor("#FFF"));
    EXPECT_FALSE(ParseHexColor("#GG0000"));
    EXPECT_FALSE(ParseHexColor(""));
}

}  // namespace
