#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "render/DrawList.h"
#include "render/RenderBackend.h"
#include "render/Texture.h"
#include "render/sdl/SdlFontCache.h"

namespace engine {

// Draws a draw list with an SDL renderer (a window's or a software one):
// quads as textured triangles with per-corner colours, text runs through
// SDL_ttf, clip rectangles as the renderer's clip. Consecutive quads with the
// same texture and clip go out in one call.
class SdlRenderer final : public RenderBackend {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    void Render(const DrawList& list) override;
    SdlFontCache& fonts() { return fonts_; }
    SDL_Renderer* sdl() const { return renderer_; }

  private:
    SDL_Texture* TextureFor(TextureId id);
    void Flush();
    void SetClip(const DrawList& list, std::uint16_t clip);
    void DrawTextRun(const DrawList& list, const struct DrawText& t);
    void DropUnusedTextures();

    SDL_Renderer* renderer_;
    SdlFontCache fonts_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* WhiteTexture();
    SDL_Texture* white_ = nullptr;  // stands in for no texture in plain quads
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    int currentClip_ = -1;
    bool snapToPixels_ = false;
    long long frames_ = 0;
};

}  // namespace engine
