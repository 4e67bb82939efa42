/*
 * Renders draw lists into a surface in memory through SDL's software renderer and reads the result
 * back. Create makes the surface and its renderer and sets the screen size; the constructor then
 * installs font metrics that measure with the same font cache that draws. SavePng and PixelAt read
 * the surface's bytes directly, so they show whatever the last Render left there.
 */
#include "render/sdl/SdlSnapshot.h"

#include "core/Log.h"
#include "render/PngWriter.h"
#include "render/Screen.h"

namespace engine {

std::unique_ptr<SdlSnapshot> SdlSnapshot::Create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot make a snapshot surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    Screen::SetSize(width, height);
    return std::unique_ptr<SdlSnapshot>(new SdlSnapshot(surface, renderer));
}

SdlSnapshot::SdlSnapshot(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), sdl_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer)) {
    FontMetrics::Install(std::make_shared<SdlFontMetrics>(renderer_->fonts()));
}

// Users go before what they use: the metrics refer to the font cache inside renderer_, renderer_
// holds textures made with sdl_, and sdl_ draws into surface_.
SdlSnapshot::~SdlSnapshot() {
    FontMetrics::Install(nullptr);
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void SdlSnapshot::Render(const DrawList& list) {
    renderer_->Render(list);
    // SDL may queue drawing commands; presenting runs them, so the surface holds the whole frame
    // afterwards.
    SDL_RenderPresent(sdl_);
}

bool SdlSnapshot::SavePng(const std::string& file) const {
    SDL_LockSurface(surface_);
    const bool ok = WritePng(file, surface_->w, surface_->h,
                             static_cast<const std::uint8_t*>(surface_->pixels), surface_->pitch);
    SDL_UnlockSurface(surface_);
    if (!ok) Log::Error("Cannot write " + file);
    return ok;
}

SDL_Color SdlSnapshot::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which can be more than width * 4. With a pitch of 40, pixel (2,
    // 1) starts at byte 48.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                      static_cast<ptrdiff_t>(y) * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
