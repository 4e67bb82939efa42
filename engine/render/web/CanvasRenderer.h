#pragma once

#include <string>
#include <unordered_set>

#include "render/Font.h"
#include "render/RenderBackend.h"
#include "render/Texture.h"

namespace engine {

struct DrawQuad;
struct DrawText;

// Draws a draw list on the page's canvas through the 2D API (the browser side
// is CanvasLibrary.js): quads as images under an affine transform or as filled
// paths, text runs with fillText in the fonts the page loaded, clip rectangles
// as canvas clips. Textures go to the page once, when first drawn, and leave it
// when their pixels are released.
class CanvasRenderer final : public RenderBackend {
  public:
    void Render(const DrawList& list) override;

  private:
    void DrawQuadCommand(const DrawQuad& q);
    void DrawTextCommand(const DrawList& list, const DrawText& t);
    bool EnsureTexture(TextureId id);
    void DropUnusedTextures();

    std::unordered_set<TextureId> uploaded_;
    long long frames_ = 0;
};

// Text measured by the browser with the same fonts it draws with.
class CanvasFontMetrics final : public FontMetrics {
  public:
    float Width(const Font& font, float pixelSize, bool bold, std::string_view utf8) override;
    LineMetrics Line(const Font& font, float pixelSize, bool bold) override;
};

// The CSS family the page registered for a font file: its name without folder
// and extension ("/fonts/NanumGothicBold.woff2" -> "NanumGothicBold").
std::string FontFamilyOfFile(const std::string& file);

}  // namespace engine
