#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "render/RenderBackend.h"
#include "render/sdl/SdlRenderer.h"

namespace engine {

// Draws frames with SDL's software renderer into an image in memory, which
// SavePng writes out: pictures of headless runs, with the real fonts.
class SdlSnapshot final : public RenderBackend {
  public:
    static std::unique_ptr<SdlSnapshot> Create(int width, int height);
    ~SdlSnapshot() override;

    void Render(const DrawList& list) override;
    bool SavePng(const std::string& file) const;
    // RGBA of one pixel (x right, y down), for tests.
    SDL_Color PixelAt(int x, int y) const;

  private:
    SdlSnapshot(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
