/*
 * Checks how TextLayout cuts parsed rich text into lines and runs and where it places them. The
 * metrics are fakes that ignore the font and give round numbers, so each expected width and height
 * can be worked out by hand. One fake has a fixed size for all text, the other scales with the
 * pixel size to test mixed sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Font.h"
#include "ui/RichText.h"
#include "ui/TextLayout.h"

using namespace engine;

namespace {

// Every character 10 pixels wide, lines 20 apart: widths are easy to count.
class FixedMetrics final : public FontMetrics {
  public:
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per code
    // point: "빨강" is 6 bytes but 2 characters, so 20 pixels.
    float Width(const Font&, float, bool, std::string_view utf8) override {
        size_t n = 0;
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
        return 10.0f * static_cast<float>(n);
    }
    LineMetrics Line(const Font&, float, bool) override { return {16, 4, 20}; }
};

// Gives the text of each laid-out line with the tags gone. A wrap of 0 turns wrapping off.
std::vector<std::string> Lines(const std::string& markup, float wrap) {
    static auto font = Font::Create("fixed", "", "");
    FixedMetrics metrics;
    const RichText text = RichText::Parse(markup);
    TextLayoutResult layout;
    layout.Layout(text, *font, 20, 1, wrap, metrics);
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        // The runs of all lines share one array, and a line owns a consecutive slice of it. A
        // run's begin and end are byte offsets into the plain text.
        for (size_t i = line.firstRun; i < line.firstRun + line.runCount; ++i)
            s += text.plain.substr(layout.runs[i].begin, layout.runs[i].end - layout.runs[i].begin);
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, BreaksLinesAtWordsThenCharacters) {
    // At 80 the first 8 characters fit exactly, and the space at the break belongs to neither
    // line. A word without spaces is cut every 4 characters at 40. "\r\n" counts as one break, and
    // empty text still gives one empty line.
    struct Case {
        const char* markup;
        float wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"보상을 받을 수 있습니다", 0, {"보상을 받을 수 있습니다"}},
        {"보상을 받을 수 있습니다", 80, {"보상을 받을 수", "있습니다"}},
        {"친구가 앱을 설치하면\r\n보상을", 200, {"친구가 앱을 설치하면", "보상을"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"<#FF0000>빨강</color> 파랑", 45, {"빨강", "파랑"}},
        {"", 100, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.markup, c.wrap), c.lines) << c.markup << " @" << c.wrap;
}

TEST(TextLayoutTest, RunsSplitAtStylesAndSitSideBySide) {
    static auto font = Font::Create("fixed", "", "");
    FixedMetrics metrics;
    const RichText text = RichText::Parse("ab<#00FF00>cd</color>e");
    TextLayoutResult layout;
    layout.Layout(text, *font, 20, 1.5f, 0, metrics);
    ASSERT_EQ(layout.runs.size(), 3u);
    // "ab" takes 20 pixels and "cd" another 20, so the runs start at 0, 20 and 40. The line
    // spacing of 1.5 turns the 20 of the metrics into 30.
    EXPECT_FLOAT_EQ(layout.runs[1].x, 20);
    EXPECT_FLOAT_EQ(layout.runs[2].x, 40);
    EXPECT_TRUE(layout.runs[1].color.has_value());
    EXPECT_FLOAT_EQ(layout.width, 50);
    EXPECT_FLOAT_EQ(layout.lineHeight, 30);
}

// Characters half an em wide; ascent 0.8 em, line height one em.
class SizedMetrics final : public FontMetrics {
  public:
    // Counts bytes, so it suits ASCII text only.
    float Width(const Font&, float size, bool, std::string_view utf8) override {
        return 0.5f * size * static_cast<float>(utf8.size());
    }
    LineMetrics Line(const Font&, float size, bool) override {
        return {0.8f * size, 0.2f * size, size};
    }
};

TEST(TextLayoutTest, ASizedRunWidensAndDeepensOnlyItsOwnLine) {
    static auto font = Font::Create("fixed", "", "");
    SizedMetrics metrics;
    const RichText text = RichText::Parse("ab<size=40>cd</size>\nef");
    TextLayoutResult layout;
    layout.Layout(text, *font, 20, 1, 0, metrics);
    ASSERT_EQ(layout.lines.size(), 2u);
    ASSERT_EQ(layout.runs.size(), 3u);
    const TextRun &small = layout.runs[0], &big = layout.runs[1];
    EXPECT_FLOAT_EQ(small.pixelSize, 20);
    EXPECT_FLOAT_EQ(big.pixelSize, 40);
    EXPECT_FLOAT_EQ(big.x, 20);
    EXPECT_FLOAT_EQ(big.width, 40);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 60);
    // The first line is as tall as its big run and its baseline sits at the
    // big run's ascent; the second line keeps the text's own size.
    EXPECT_FLOAT_EQ(layout.lines[0].height, 40);
    EXPECT_FLOAT_EQ(layout.lines[0].ascent, 32);
    EXPECT_FLOAT_EQ(small.ascent, 16);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 40);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 20);
    EXPECT_FLOAT_EQ(layout.height, 60);

    // Wrapping measures at the tag's size: "cd" at 40 no longer fits in 50.
    layout.Layout(text, *font, 20, 1, 50, metrics);
    // At size 20 "abcd" would take 40 and fit; with "cd" at 40 it takes 60, so the first line
    // becomes two and "ef" is the third.
    EXPECT_EQ(layout.lines.size(), 3u);
}

}  // namespace
