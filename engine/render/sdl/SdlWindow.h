#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "render/sdl/SdlRenderer.h"

namespace engine {

// The desktop window: an SDL window and renderer, the screen size kept in
// step with it, and its mouse, touch, keyboard, text and pause events fed into
// the current runtime's input. The back key is Escape (and Android's back).
class SdlWindow {
  public:
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles pending events; false once the window was closed.
    bool PumpEvents();
    void Present();
    SdlRenderer& renderer() { return *renderer_; }

  private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void UpdateScreenSize();
    struct Vec2f {
        float x, y;
    };
    Vec2f ToScreen(int x, int y) const;  // window points -> pixels, origin bottom-left

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
    float pixelsPerPoint_ = 1;
    int heightPixels_ = 0;
};

}  // namespace engine
