#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "render/Font.h"

namespace engine {

// Open SDL_ttf faces by (font, pixel size, weight), and white text textures by
// (face, text) for one SDL renderer. Text textures unused for a while are freed;
// a steady frame finds everything it draws here and allocates nothing.
class SdlFontCache {
  public:
    SdlFontCache();
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // The face at an integer pixel size; null if the file cannot be opened.
    TTF_Font* Face(const Font& font, int pixelSize, bool bold);

    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // White text rendered for `renderer`; texture null for empty or unrenderable text.
    TextTexture Text(SDL_Renderer* renderer, const Font& font, int pixelSize, bool bold,
                     std::string_view utf8);

    // Frees text textures not used in the last `frames` calls of EndFrame.
    void EndFrame(int keepFrames = 120);

  private:
    struct TextEntry {
        std::string text;
        TextTexture texture;
        long long lastUsed = 0;
        FontId font;
        int size;
        bool bold;
    };
    std::map<std::tuple<FontId, int, bool>, TTF_Font*> faces_;
    std::unordered_multimap<std::uint64_t, TextEntry> texts_;
    long long frame_ = 0;
};

// Measures with the real fonts, for layouts that match what the SDL backends draw.
class SdlFontMetrics final : public FontMetrics {
  public:
    explicit SdlFontMetrics(SdlFontCache& cache) : cache_(cache) {}
    float Width(const Font& font, float pixelSize, bool bold, std::string_view utf8) override;
    LineMetrics Line(const Font& font, float pixelSize, bool bold) override;

  private:
    SdlFontCache& cache_;
    std::string scratch_;
};

}  // namespace engine
