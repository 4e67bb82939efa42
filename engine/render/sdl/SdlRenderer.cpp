/*
 * Turns a draw list into batched SDL_RenderGeometry calls. Render walks the commands in order and
 * appends quads and text runs to shared vertex and index buffers, which Flush sends out. Pending
 * geometry belongs to the current batchTexture_, batchBlend_ and clip, so Flush has to run before
 * one of them changes. Textures are uploaded on first use and kept by id until a periodic sweep
 * finds their pixels gone.
 */
#include "render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "render/DrawList.h"

namespace engine {
namespace {

// Clamping comes before the cast because a Uint8 would wrap: 1.2 * 255 is 306, which would end up
// as 50. Rounding takes 0.5 to 128.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The corners go round the rectangle: 0 and 1 share a y, 1 and 2 an x. A rectangle turned by 90
// degrees has these pairs swapped and does not count.
bool IsAxisAligned(const DrawQuad& q) {
    return q.corner[0].y == q.corner[1].y && q.corner[2].y == q.corner[3].y &&
           q.corner[0].x == q.corner[3].x && q.corner[1].x == q.corner[2].x;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL's software renderer leaves a row out, or covers one twice, where
    // two quads with fractional edges meet (a seam in a translucent dim);
    // snapped to whole pixels their edges meet exactly.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        snapToPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The SDL renderer belongs to the caller and must outlive this object, whose textures were made
// with it.
SdlRenderer::~SdlRenderer() {
    if (white_) SDL_DestroyTexture(white_);
    for (auto& [id, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

// Pixels are copied once, on first use, so later changes to them are not picked up. A null result
// is kept as well: while its entry lives, a failed creation is neither retried nor logged again.
SDL_Texture* SdlRenderer::TextureFor(TextureId id) {
    if (id == 0) return nullptr;
    if (auto it = textures_.find(id); it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (auto texture = Texture::Find(id)) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              texture->width(), texture->height());
        if (t) {
            SDL_UpdateTexture(t, nullptr, texture->pixels().data(), texture->width() * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        } else {
            Log::Error(std::string("Cannot create texture: ") + SDL_GetError());
        }
    }
    textures_[id] = t;
    return t;
}

// A failed creation is not remembered, so the next plain quad tries again. White leaves the vertex
// colours unchanged when SDL multiplies the two.
SDL_Texture* SdlRenderer::WhiteTexture() {
    if (white_) return white_;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 pixel = 0xFFFFFFFF;
    if (white_) SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    return white_;
}

// Must run with no batch pending, since a batch may point at a texture destroyed here.
// batchTexture_ can be left stale; Render sets it to null before comparing it again.
void SdlRenderer::DropUnusedTextures() {
    // Textures whose pixels were released (their sprites are gone) go too.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!Texture::Find(it->first)) {
            if (it->second) SDL_DestroyTexture(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Draws with batchTexture_ and batchBlend_ as they stand, so callers assign new values only after
// this returns.
void SdlRenderer::Flush() {
    if (!indices_.empty()) {
        // Textures are shared by normal and additive quads, so the mode is set per batch.
        if (batchTexture_)
            SDL_SetTextureBlendMode(batchTexture_, ToSdl(batchBlend_));
        else
            SDL_SetRenderDrawBlendMode(renderer_, ToSdl(batchBlend_));
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

// The clip is an index into this list's clips; 0 or an index past the end turns clipping off. The
// pending batch was built under the old clip and goes out first.
void SdlRenderer::SetClip(const DrawList& list, std::uint16_t clip) {
    if (clip == currentClip_) return;
    Flush();
    currentClip_ = clip;
    if (clip == 0 || clip >= list.clips.size()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const ClipRect& c = list.clips[clip];
    // The position rounds down and the size up: x 10.6 with width 20.2 gives 10 and 21. A negative
    // size becomes 0.
    const SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                     std::max(0, static_cast<int>(std::ceil(c.width))),
                     std::max(0, static_cast<int>(std::ceil(c.height)))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DrawTextRun(const DrawList& list, const DrawText& t) {
    auto font = Font::Find(t.font);
    if (!font) return;
    // Rasterise at the size it appears on screen, so scaled texts stay sharp.
    const float scale = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    const int size = std::max(1, static_cast<int>(std::lround(t.pixelSize * scale)));
    const auto tex = fonts_.Text(renderer_, *font, size, t.bold, list.TextOf(t));
    if (!tex.texture) return;
    // Dividing by k returns to font units, or the matrix would scale the text twice. In the same
    // case k is 2 and a texture 200 wide gives w = 100, which map stretches back to 200.
    const float k = static_cast<float>(size) / t.pixelSize;  // texture pixels per font pixel
    const float w = static_cast<float>(tex.width) / k, h = static_cast<float>(tex.height) / k;
    auto map = [&](float u, float v) {
        return SDL_FPoint{t.a * u + t.c * v + t.tx, t.b * u + t.d * v + t.ty};
    };
    if (batchTexture_ != tex.texture || batchBlend_ != BlendMode::Normal) Flush();
    batchTexture_ = tex.texture;
    batchBlend_ = BlendMode::Normal;
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color top = ToSdl(t.top), bottom = ToSdl(t.bottom);
    vertices_.push_back({map(0, 0), top, {0, 0}});
    vertices_.push_back({map(w, 0), top, {1, 0}});
    vertices_.push_back({map(w, h), bottom, {1, 1}});
    vertices_.push_back({map(0, h), bottom, {0, 1}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlRenderer::Render(const DrawList& list) {
    const SDL_Color clear = ToSdl(list.clearColor);
    // Clip numbers are per list, so the same number may mean another rectangle than last frame.
    // The renderer's clip and currentClip_ are reset together because SetClip skips a number it
    // already holds.
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClip_ = 0;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    batchTexture_ = nullptr;
    batchBlend_ = BlendMode::Normal;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.kind == DrawCommand::Kind::Quad) {
            const DrawQuad& q = list.quads[cmd.index];
            SetClip(list, q.clip);
            // Plain quads are drawn with a white texture: SDL's software
            // triangles ignore the blend mode when untextured, and only
            // textured ones meet their neighbours without a gap or a row
            // covered twice (a seam in anything translucent).
            const bool plain = q.texture == 0;
            SDL_Texture* tex = plain ? WhiteTexture() : TextureFor(q.texture);
            if (tex != batchTexture_ || q.blend != batchBlend_) Flush();
            batchTexture_ = tex;
            batchBlend_ = q.blend;
            const int base = static_cast<int>(vertices_.size());
            const SDL_Color top = ToSdl(q.top), bottom = ToSdl(q.bottom);
            const bool snap = snapToPixels_ && IsAxisAligned(q);
            for (int i = 0; i < 4; ++i) {
                SDL_FPoint p{q.corner[i].x, q.corner[i].y};
                // An edge that two quads share at 10.4 becomes 10 in both.
                if (snap) p = {std::round(p.x), std::round(p.y)};
                static const SDL_FPoint kWholeTexture[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                const SDL_FPoint uv =
                    plain ? kWholeTexture[i] : SDL_FPoint{q.uv[i].x, q.uv[i].y};
                vertices_.push_back({p, i < 2 ? top : bottom, uv});
            }
            for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
        } else {
            const DrawText& t = list.texts[cmd.index];
            SetClip(list, t.clip);
            DrawTextRun(list, t);
        }
    }
    // The last batch may use a cached text texture, so it goes out before EndFrame and
    // DropUnusedTextures free anything.
    Flush();
    fonts_.EndFrame();
    if (++frames_ % 300 == 0) DropUnusedTextures();
}

}  // namespace engine
