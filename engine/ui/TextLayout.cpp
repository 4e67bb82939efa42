/*
 * Breaks parsed text into lines and splits each line into runs of one style. Layout first collects
 * byte ranges for all paragraphs through BreakParagraph, then walks the ranges and intersects each
 * with the style spans. Measurer supplies widths to both passes, so breaking and placement agree
 * on sizes and bold. Offsets are bytes into the plain text, and vertical positions grow downwards
 * from its top.
 */
#include "ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "ui/Utf8.h"

namespace engine {
namespace {

class Measurer {
  public:
    Measurer(const RichText& t, const Font& f, float size, FontMetrics& m)
        : text_(t), font_(f), size_(size), metrics_(m) {}

    // Width of plain[begin, end) with its styles.
    float Width(size_t begin, size_t end) const {
        // Sums the overlap with each span, since one word may cross several sizes or weights.
        float w = 0;
        for (const TextSpan& s : text_.spans) {
            const size_t a = std::max(begin, s.begin), b = std::min(end, s.end);
            if (a < b)
                w += metrics_.Width(font_, SizeOf(s), s.bold,
                                    std::string_view(text_.plain).substr(a, b - a));
        }
        return w;
    }
    float SizeOf(const TextSpan& s) const { return s.size.value_or(size_); }

  private:
    const RichText& text_;
    const Font& font_;
    float size_;
    FontMetrics& metrics_;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Byte ranges of the lines of one paragraph (no "\n" inside).
void BreakParagraph(const std::string& s, size_t begin, size_t end, float wrap, const Measurer& m,
                    std::vector<std::pair<size_t, size_t>>& lines) {
    // Without wrapping, or for an empty paragraph, the whole range is one line, so blank lines
    // survive.
    if (wrap <= 0 || begin == end) {
        lines.push_back({begin, end});
        return;
    }
    // Trailing spaces count in pen but not in lineEnd, so they push the next word along yet are
    // left out of a wrapped line.
    size_t lineBegin = begin, lineEnd = begin;  // lineEnd: after the last word's letters
    float pen = 0;                              // width up to the end of trailing spaces
    size_t i = begin;
    while (i < end) {
        size_t wordEnd = i;
        while (wordEnd < end && !IsSpace(s[wordEnd])) ++wordEnd;
        size_t spaceEnd = wordEnd;
        while (spaceEnd < end && IsSpace(s[spaceEnd])) ++spaceEnd;
        const float letters = m.Width(i, wordEnd);
        // With wrap 100, words 40 wide and spaces 10, the second word ends at 90 and fits. The
        // third would end at 140, so the line closes after the second word's letters. A line
        // without a word is not closed, which avoids empty lines.
        if (lineEnd > lineBegin && pen + letters > wrap) {
            lines.push_back({lineBegin, lineEnd});
            lineBegin = lineEnd = i;
            pen = 0;
        }
        if (letters > wrap && lineEnd == lineBegin) {
            // A word wider than the line: cut it between characters.
            Utf8Reader reader(std::string_view(s).substr(i, wordEnd - i));
            size_t pieceBegin = i, at = i;
            char32_t c;
            while (reader.Next(c)) {
                const size_t next = i + reader.position();
                // Requires at least one character per piece, so a character wider than the wrap
                // width still gets a line of its own.
                if (at > pieceBegin && m.Width(pieceBegin, next) > wrap) {
                    lines.push_back({pieceBegin, at});
                    pieceBegin = at;
                }
                at = next;
            }
            // The last piece stays open, so following words can continue on its line.
            lineBegin = pieceBegin;
            lineEnd = wordEnd;
            pen = m.Width(pieceBegin, spaceEnd);
        } else {
            lineEnd = wordEnd;
            pen += m.Width(i, spaceEnd);
        }
        i = spaceEnd;
    }
    lines.push_back({lineBegin, std::max(lineEnd, lineBegin)});
}

}  // namespace

void TextLayoutResult::Layout(const RichText& text, const Font& font, float pixelSize,
                              float lineSpacing, float wrapWidth, FontMetrics& metrics) {
    // Clearing keeps the vectors' capacity for the next layout.
    runs.clear();
    lines.clear();
    width = 0;
    const LineMetrics lm = metrics.Line(font, pixelSize, false);
    lineHeight = lm.lineHeight * lineSpacing;
    ascent = lm.ascent;
    const Measurer m(text, font, pixelSize, metrics);
    const std::string& s = text.plain;

    ranges.clear();
    size_t paragraph = 0;
    while (true) {
        const size_t newline = s.find('\n', paragraph);
        const size_t end = newline == std::string::npos ? s.size() : newline;
        BreakParagraph(s, paragraph, end, wrapWidth, m, ranges);
        // Tested after the paragraph is broken, so empty text gives one line and "a\n" gives two.
        if (newline == std::string::npos) break;
        paragraph = newline + 1;
    }

    float y = 0;
    for (auto [begin, end] : ranges) {
        TextLine line;
        line.firstRun = runs.size();
        line.top = y;
        line.height = lineHeight;
        // Starting from the text's own metrics gives empty lines a height, and smaller tags cannot
        // shrink a line.
        line.ascent = ascent;
        float x = 0;
        for (const TextSpan& span : text.spans) {
            const size_t a = std::max(begin, span.begin), b = std::min(end, span.end);
            // The span does not touch this line.
            if (a >= b) continue;
            TextRun run;
            run.begin = a;
            run.end = b;
            run.x = x;
            run.width = m.Width(a, b);
            run.color = span.color;
            run.bold = span.bold;
            run.pixelSize = m.SizeOf(span);
            run.ascent = ascent;
            if (span.size) {
                const LineMetrics sized = metrics.Line(font, run.pixelSize, false);
                run.ascent = sized.ascent;
                line.ascent = std::max(line.ascent, sized.ascent);
                // The tallest run sets the height: base lines of 24 with a tagged run of 48 make a
                // line of 48.
                line.height = std::max(line.height, sized.lineHeight * lineSpacing);
            }
            x += run.width;
            runs.push_back(run);
        }
        y += line.height;
        // Runs of a line are contiguous, so a first index and a count are enough to find them.
        line.runCount = runs.size() - line.firstRun;
        line.width = x;
        width = std::max(width, x);
        lines.push_back(line);
    }
    height = y;
}

}  // namespace engine
