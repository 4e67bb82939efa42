#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "render/Font.h"
#include "ui/RichText.h"

namespace engine {

// A piece of one line in one style, placed from the line's left edge.
struct TextRun {
    size_t begin = 0, end = 0;  // bytes of the plain text
    float x = 0;
    float width = 0;
    std::optional<Color> color;
    bool bold = false;
    float pixelSize = 0;  // the text's size, or its <size> tag's
    float ascent = 0;     // of this run's size
};

// Runs of several sizes share the line's baseline, `ascent` below its top.
struct TextLine {
    size_t firstRun = 0, runCount = 0;
    float width = 0;  // without trailing spaces
    float top = 0;     // below the text's top
    float height = 0;  // spacing included
    float ascent = 0;
};

// Lines and runs of a text broken to a width. Lines break at "\n", between words
// and, for a word longer than the width, between characters.
struct TextLayoutResult {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    float lineHeight = 0;  // distance between lines of the text's own size, spacing included
    float ascent = 0;
    float width = 0;   // widest line
    float height = 0;  // all lines' heights

    // The byte ranges of the broken lines, kept between layouts for their storage.
    std::vector<std::pair<size_t, size_t>> ranges;

    // Fills this result (reusing its storage). wrapWidth <= 0 means no wrapping.
    void Layout(const RichText& text, const Font& font, float pixelSize, float lineSpacing,
                float wrapWidth, FontMetrics& metrics);
};

}  // namespace engine
