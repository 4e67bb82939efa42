#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "render/Font.h"
#include "ui/Graphic.h"
#include "ui/RichText.h"
#include "ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// UTF-8 text in one font, laid out in its rectangle: size, colour, alignment,
// line spacing, wrapping, the rich-text tags of RichText, and an optional
// vertical two-colour gradient that replaces the plain colour (tag colours still
// win; alpha still follows `color.a`, so fades work on gradient texts too).
class Text final : public Graphic {
  public:
    enum class Overflow { Wrap, Overflow };

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    std::shared_ptr<Font> font;  // null: the default font
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    Overflow horizontalOverflow = Overflow::Wrap;

    bool gradient = false;
    Color gradientTop{1, 1, 1, 1};
    Color gradientBottom{1, 1, 1, 1};
    void SetGradient(Color top, Color bottom) {
        gradient = true, gradientTop = top, gradientBottom = bottom;
    }

    // Size the text wants: the widest line without wrapping, and the height at
    // the current width.
    float preferredWidth();
    float preferredHeight();

    // The laid out lines (updated on demand).
    const TextLayoutResult& layout();
    const RichText& parsed();

    void Populate(GraphicDrawContext& context) override;

    // The font used when a Text names none (set by the resource loader).
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static std::shared_ptr<Font> DefaultFont();

  private:
    const Font& EffectiveFont();
    void EnsureLayout(float wrapWidth);

    std::string text_;
    RichText parsed_;
    bool parsedDirty_ = true;
    TextLayoutResult layout_;
    // What the current layout was made from.
    bool layoutDirty_ = true;
    const Font* laidOutFont_ = nullptr;
    float laidOutSize_ = -1, laidOutSpacing_ = -1, laidOutWrap_ = -2;
    bool laidOutRich_ = true;
    unsigned laidOutMetrics_ = 0;
};

}  // namespace engine
