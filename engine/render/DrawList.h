#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "render/Texture.h"

namespace engine {

// Axis-aligned clip rectangle in screen pixels (origin top-left, y down).
struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool enabled = false;
};

// How a quad's colour meets what is below it: painted over (alpha blending) or
// added to it, for glows.
enum class BlendMode : std::uint8_t { Normal, Additive };

// A textured or plain quad: four corners in screen pixels (origin top-left, y
// down) in the order top-left, top-right, bottom-right, bottom-left, with their
// texture coordinates. Vertical gradients use a top and a bottom colour; a
// plain quad has texture 0. Triangles are quads whose last two corners coincide.
struct DrawQuad {
    Vec2 corner[4];
    Vec2 uv[4];
    Color top;
    Color bottom;
    TextureId texture = 0;
    std::uint16_t clip = 0;  // index into DrawList::clips; 0 = none
    BlendMode blend = BlendMode::Normal;
};

// A run of text in one font, size, weight and colour. Its glyphs are laid out
// from the run's origin (top-left of the line box, y down) in font pixels; the
// affine transform (a b c d tx ty, as in canvas 2D's setTransform) maps that
// space to screen pixels, so scaled and rotated texts stay plain data.
struct DrawText {
    std::uint32_t textOffset = 0;  // UTF-8 bytes in DrawList::textBytes
    std::uint32_t textLength = 0;
    std::uint16_t font = 0;
    std::uint16_t clip = 0;
    float pixelSize = 16;
    float ascent = 0;  // baseline below the origin, in font pixels
    bool bold = false;
    Color top;
    Color bottom;
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// One drawing command, in painter's order.
struct DrawCommand {
    enum class Kind : std::uint8_t { Quad, Text };
    Kind kind;
    std::uint32_t index;  // into quads or texts
};

// Everything a backend needs to draw one frame, as plain data. Cleared and
// refilled every frame; its vectors keep their capacity so a steady frame does
// not allocate.
class DrawList {
  public:
    void Clear();

    void AddQuad(const DrawQuad& quad);
    void AddText(DrawText text, std::string_view utf8);
    // Pushes a clip (intersected with the current one) and returns its index.
    std::uint16_t PushClip(ClipRect rect);
    void PopClip();
    std::uint16_t currentClip() const { return clipStack_.empty() ? 0 : clipStack_.back(); }

    std::string_view TextOf(const DrawText& t) const {
        return std::string_view(textBytes.data() + t.textOffset, t.textLength);
    }

    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    std::vector<DrawCommand> commands;
    std::vector<DrawQuad> quads;
    std::vector<DrawText> texts;
    std::vector<ClipRect> clips;  // clips[0] is the unused "no clip" entry
    std::vector<char> textBytes;

  private:
    std::vector<std::uint16_t> clipStack_;
};

}  // namespace engine
