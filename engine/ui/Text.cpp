/*
 * Turns a string and its style fields into positioned draw calls. Work is done lazily in two
 * cached stages: parsed() rebuilds the rich text, then EnsureLayout breaks it into lines and runs.
 * The style fields are public and have no setters, so each stage compares them with the values it
 * last used. Populate reads the finished layout, aligns it in the rectangle and emits one text
 * draw per run.
 */
#include "ui/Text.h"

#include "core/GameObject.h"
#include "render/DrawList.h"

namespace engine {
namespace {

// A function-local static is created on first use, so the slot does not depend on the
// initialization order of other globals.
std::shared_ptr<Font>& DefaultFontSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

// Used when no font file is known at all: layout still works with the estimate.
const Font& FallbackFont() {
    static const std::shared_ptr<Font> font = Font::Create("default", "", "");
    return *font;
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

void Text::SetDefaultFont(std::shared_ptr<Font> font) {
    DefaultFontSlot() = std::move(font);
}
std::shared_ptr<Font> Text::DefaultFont() {
    return DefaultFontSlot();
}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    parsedDirty_ = true;
    layoutDirty_ = true;
}

const Font& Text::EffectiveFont() {
    if (font) return *font;
    if (auto& d = DefaultFontSlot()) return *d;
    return FallbackFont();
}

const RichText& Text::parsed() {
    // richText is compared too, since toggling it changes how the same string parses.
    if (parsedDirty_ || laidOutRich_ != richText) {
        RichText::ParseInto(text_, richText, parsed_);
        parsedDirty_ = false;
        laidOutRich_ = richText;
        layoutDirty_ = true;
    }
    return parsed_;
}

void Text::EnsureLayout(float wrapWidth) {
    // Must run before the check below, because a reparse sets layoutDirty_.
    const RichText& rich = parsed();
    const Font& f = EffectiveFont();
    if (!layoutDirty_ && laidOutFont_ == &f && laidOutSize_ == fontSize &&
        laidOutSpacing_ == lineSpacing && laidOutWrap_ == wrapWidth &&
        laidOutMetrics_ == FontMetrics::generation())
        return;
    layout_.Layout(rich, f, fontSize, lineSpacing, wrapWidth, FontMetrics::Current());
    layoutDirty_ = false;
    laidOutFont_ = &f;
    laidOutSize_ = fontSize;
    laidOutSpacing_ = lineSpacing;
    laidOutWrap_ = wrapWidth;
    laidOutMetrics_ = FontMetrics::generation();
}

const TextLayoutResult& Text::layout() {
    const float wrap = horizontalOverflow == Overflow::Wrap ? rectTransform().rect().width : 0.0f;
    EnsureLayout(wrap);
    return layout_;
}

float Text::preferredWidth() {
    // Shares layout_ with layout(), so measuring unwrapped replaces a wrapped result; the next
    // layout() call sees the different wrap width and lays out again.
    EnsureLayout(0);
    return layout_.width;
}

float Text::preferredHeight() {
    return layout().height;
}

void Text::Populate(GraphicDrawContext& c) {
    const TextLayoutResult& l = layout();
    if (l.lines.empty() || text_.empty()) return;
    const Rect r = rectTransform().rect();
    // The anchors are declared row by row, three to a row: LowerCenter is 7, giving column 1 and
    // row 2.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // Y grows upwards here, so lines are placed by subtracting from the top edge.
    float top = r.yMax();
    if (row == 1) top = r.center().y + l.height * 0.5f;
    if (row == 2) top = r.yMin() + l.height;

    const Color baseTop =
        gradient ? Color{gradientTop.r, gradientTop.g, gradientTop.b, gradientTop.a * color.a}
                 : color;
    const Color baseBottom = gradient ? Color{gradientBottom.r, gradientBottom.g, gradientBottom.b,
                                              gradientBottom.a * color.a}
                                      : color;
    const FontId fontId = EffectiveFont().id();
    for (size_t li = 0; li < l.lines.size(); ++li) {
        const TextLine& line = l.lines[li];
        float left = r.xMin();
        if (column == 1) left = r.center().x - line.width * 0.5f;
        if (column == 2) left = r.xMax() - line.width;
        // Centre the glyph box inside the spaced line.
        const float lineTop =
            top - line.top - (line.height - line.height / lineSpacing) * 0.5f;
        for (size_t ri = line.firstRun; ri < line.firstRun + line.runCount; ++ri) {
            const TextRun& run = l.runs[ri];
            DrawText d;
            d.font = fontId;
            d.pixelSize = run.pixelSize;
            d.ascent = run.ascent;
            d.bold = run.bold;
            // A tag colour replaces the gradient with a flat colour but is still multiplied by the
            // text's alpha.
            if (run.color) {
                d.top =
                    d.bottom = {run.color->r, run.color->g, run.color->b, run.color->a * color.a};
            } else {
                d.top = baseTop;
                d.bottom = baseBottom;
            }
            // Every size on the line stands on the line's baseline.
            c.AddText({left + run.x, lineTop - (line.ascent - run.ascent)}, d,
                      std::string_view(parsed_.plain).substr(run.begin, run.end - run.begin));
        }
    }
}

}  // namespace engine
