/*
 * Keeps opened font faces and rendered text textures for reuse across frames, and measures text
 * with the same faces. Faces stay open until the cache is destroyed, while textures are dropped
 * once they have gone unused for a while. That ageing depends on EndFrame being called once per
 * frame, since it advances the clock that Text stamps on its entries.
 */
#include "render/sdl/SdlFontCache.h"

#include <cmath>
#include <vector>

#include "core/Log.h"

namespace engine {
namespace {

// Mixes the text and then its style into one key. Different texts may share a key, so Text still
// compares the full values.
std::uint64_t Hash(std::string_view s, FontId font, int size, bool bold) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ font) * 1099511628211ull;
    h = (h ^ static_cast<std::uint64_t>(size)) * 1099511628211ull;
    return (h ^ (bold ? 1u : 0u)) * 1099511628211ull;
}

// Sizes are measured at a whole number of pixels and scaled to the asked size.
int WholeSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

}  // namespace

SdlFontCache::SdlFontCache() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
}

// Textures belong to the renderer that made them, so the cache must be destroyed before that
// renderer.
SdlFontCache::~SdlFontCache() {
    for (auto& [key, entry] : texts_)
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
}

TTF_Font* SdlFontCache::Face(const Font& font, int pixelSize, bool bold) {
    const auto key = std::make_tuple(font.id(), pixelSize, bold);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    const bool hasBoldFile = bold && !font.boldFile().empty();
    const std::string& file = hasBoldFile ? font.boldFile() : font.regularFile();
    TTF_Font* face = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!face && !file.empty()) Log::Error("Cannot open font " + file + ": " + TTF_GetError());
    // The bold style is synthesised only when no bold file exists; a real bold face would
    // otherwise be thickened twice.
    if (face && bold && !hasBoldFile) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so it is logged once and not retried on every call.
    faces_[key] = face;
    return face;
}

// The returned texture remains owned by the cache: callers must not destroy it, nor hold it past
// an EndFrame. The renderer is not part of the key, so one cache serves one renderer.
SdlFontCache::TextTexture SdlFontCache::Text(SDL_Renderer* renderer, const Font& font, int size,
                                             bool bold, std::string_view utf8) {
    if (utf8.empty()) return {};
    const std::uint64_t h = Hash(utf8, font.id(), size, bold);
    auto range = texts_.equal_range(h);
    for (auto it = range.first; it != range.second; ++it) {
        TextEntry& e = it->second;
        if (e.font == font.id() && e.size == size && e.bold == bold && e.text == utf8) {
            e.lastUsed = frame_;
            return e.texture;
        }
    }
    TextEntry entry{std::string(utf8), {}, frame_, font.id(), size, bold};
    if (TTF_Font* face = Face(font, size, bold)) {
        // Rendered in white so that a colour modulation can tint it, which lets one texture serve
        // every text colour.
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(face, entry.text.c_str(), white)) {
            entry.texture.texture = SDL_CreateTextureFromSurface(renderer, s);
            entry.texture.width = s->w;
            entry.texture.height = s->h;
            if (entry.texture.texture)
                SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    const TextTexture result = entry.texture;
    // Stored even when rendering failed, so the same text returns an empty texture until the entry
    // ages out.
    texts_.emplace(h, std::move(entry));
    return result;
}

void SdlFontCache::EndFrame(int keepFrames) {
    ++frame_;
    // Sweeps on every 60th frame only, so entries can outlive keepFrames. With keepFrames 120, a
    // text last used at frame 100 survives the sweep at 180 and goes at 240.
    if (frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

float SdlFontMetrics::Width(const Font& font, float pixelSize, bool bold, std::string_view utf8) {
    const int size = WholeSize(pixelSize);
    TTF_Font* face = cache_.Face(font, size, bold);
    if (!face) return EstimatedFontMetrics().Width(font, pixelSize, bold, utf8);
    // A string view need not end in a zero byte, which SDL_ttf requires, so the text is copied
    // first.
    scratch_.assign(utf8.data(), utf8.size());
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, scratch_.c_str(), &w, &h) != 0) return 0;
    // Asked for 15.6 pixels, the text is measured at 16; a width of 80 then scales to 78.
    return static_cast<float>(w) * pixelSize / static_cast<float>(size);
}

LineMetrics SdlFontMetrics::Line(const Font& font, float pixelSize, bool bold) {
    const int size = WholeSize(pixelSize);
    TTF_Font* face = cache_.Face(font, size, bold);
    if (!face) return EstimatedFontMetrics().Line(font, pixelSize, bold);
    const float k = pixelSize / static_cast<float>(size);
    // SDL_ttf reports the descent as a negative number, while LineMetrics wants it positive.
    return {static_cast<float>(TTF_FontAscent(face)) * k,
            static_cast<float>(-TTF_FontDescent(face)) * k,
            static_cast<float>(TTF_FontLineSkip(face)) * k};
}

}  // namespace engine
