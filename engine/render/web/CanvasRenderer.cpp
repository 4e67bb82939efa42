/*
 * Sends a draw list to the page's canvas through the qx_canvas functions, one call per drawn quad
 * or text run, in list order and without batching. Render encloses them in begin and end and
 * passes on a clip only when it changes. Textures are uploaded before their first use and
 * remembered in uploaded_. Fonts are registered once through a set shared with CanvasFontMetrics,
 * so measuring and drawing name the same font families.
 */
#include "render/web/CanvasRenderer.h"

#include <vector>

#include "render/DrawList.h"

extern "C" {
void qx_canvas_begin(float r, float g, float b);
void qx_canvas_end();
void qx_canvas_clip(int enabled, float x, float y, float w, float h);
void qx_canvas_upload_texture(unsigned id, int width, int height, const std::uint8_t* pixels);
void qx_canvas_drop_texture(unsigned id);
void qx_canvas_quad(unsigned texture, float x0, float y0, float x1, float y1, float x2, float y2,
                    float x3, float y3, float u0, float v0, float u1, float v1, float u2, float v2,
                    float u3, float v3, float r, float g, float b, float a, float r2, float g2,
                    float b2, float a2, int additive);
void qx_canvas_register_font(unsigned id, const char* regular, const char* bold);
// The text comes from a string_view and need not end in a zero byte, so length, counted in bytes,
// is what marks its end.
void qx_canvas_text(unsigned font, const char* text, int length, float size, float ascent, int bold,
                    float a, float b, float c, float d, float tx, float ty, float r, float g,
                    float bl, float al, float r2, float g2, float b2, float a2);
double qx_canvas_measure(unsigned font, float size, int bold, const char* text, int length);
void qx_canvas_line_metrics(unsigned font, float size, int bold, float* out);
}

namespace engine {
namespace {

// Tells the page which CSS families a font id draws with. The metrics may ask
// before the renderer first draws the font, so both come through here.
void RegisterFontOnce(const Font& font) {
    // The set lives as long as the program and insert tells whether the id is new, so each id is
    // registered once and a later change to its files would not reach the page.
    static std::unordered_set<FontId> known;
    if (!known.insert(font.id()).second) return;
    const std::string bold = font.boldFile().empty() ? "" : FontFamilyOfFile(font.boldFile());
    // Both names are freed when this function is done, so the page has to copy them during the
    // call.
    qx_canvas_register_font(font.id(), FontFamilyOfFile(font.regularFile()).c_str(), bold.c_str());
}

}  // namespace

// Drops the folders and the last extension: fonts/Main.Bold.ttf gives Main.Bold. A dot in first
// place does not count as an extension, so .ttf stays as it is. Only forward slashes separate
// folders.
std::string FontFamilyOfFile(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

void CanvasRenderer::Render(const DrawList& list) {
    const Color& clear = list.clearColor;
    qx_canvas_begin(clear.r, clear.g, clear.b);
    // Starting at 0 sends nothing to the page, so this relies on qx_canvas_begin leaving no clip
    // from the frame before.
    std::uint16_t clip = 0;
    for (const DrawCommand& cmd : list.commands) {
        const bool quad = cmd.kind == DrawCommand::Kind::Quad;
        const std::uint16_t wanted = quad ? list.quads[cmd.index].clip : list.texts[cmd.index].clip;
        if (wanted != clip) {
            clip = wanted;
            // Clip 0 or an index past the end of the list turns clipping off; the zeros passed
            // along are only fillers.
            if (clip == 0 || clip >= list.clips.size()) {
                qx_canvas_clip(0, 0, 0, 0, 0);
            } else {
                const ClipRect& c = list.clips[clip];
                qx_canvas_clip(1, c.x, c.y, c.width, c.height);
            }
        }
        if (quad)
            DrawQuadCommand(list.quads[cmd.index]);
        else
            DrawTextCommand(list, list.texts[cmd.index]);
    }
    qx_canvas_end();
    if (++frames_ % 300 == 0) DropUnusedTextures();
}

void CanvasRenderer::DrawQuadCommand(const DrawQuad& q) {
    // Texture 0 means a plain quad and needs no upload. A quad whose texture cannot be uploaded is
    // left out.
    if (q.texture != 0 && !EnsureTexture(q.texture)) return;
    const Vec2* c = q.corner;
    const Vec2* uv = q.uv;
    qx_canvas_quad(q.texture, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y,
                   uv[0].x, uv[0].y, uv[1].x, uv[1].y, uv[2].x, uv[2].y, uv[3].x, uv[3].y, q.top.r,
                   q.top.g, q.top.b, q.top.a, q.bottom.r, q.bottom.g, q.bottom.b, q.bottom.a,
                   q.blend == BlendMode::Additive ? 1 : 0);
}

void CanvasRenderer::DrawTextCommand(const DrawList& list, const DrawText& t) {
    // A font that is not found is not registered, but its text is still sent under the same id.
    if (auto font = Font::Find(t.font)) RegisterFontOnce(*font);
    const std::string_view text = list.TextOf(t);
    qx_canvas_text(t.font, text.data(), static_cast<int>(text.size()), t.pixelSize, t.ascent,
                   t.bold ? 1 : 0, t.a, t.b, t.c, t.d, t.tx, t.ty, t.top.r, t.top.g, t.top.b,
                   t.top.a, t.bottom.r, t.bottom.g, t.bottom.b, t.bottom.a);
}

// An id already sent succeeds without a look at the texture, so its quads still draw until
// DropUnusedTextures removes it. A missing or empty texture gives false and is not remembered, so
// the next quad tries again.
bool CanvasRenderer::EnsureTexture(TextureId id) {
    if (uploaded_.count(id)) return true;
    auto texture = Texture::Find(id);
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
    qx_canvas_upload_texture(id, texture->width(), texture->height(), texture->pixels().data());
    uploaded_.insert(id);
    return true;
}

// The dead ids are collected first because erasing one inside the loop over uploaded_ would
// invalidate the loop's iterator.
void CanvasRenderer::DropUnusedTextures() {
    std::vector<TextureId> gone;
    for (TextureId id : uploaded_)
        if (!Texture::Find(id)) gone.push_back(id);
    for (TextureId id : gone) {
        qx_canvas_drop_texture(id);
        uploaded_.erase(id);
    }
}

float CanvasFontMetrics::Width(const Font& font, float pixelSize, bool bold,
                               std::string_view utf8) {
    RegisterFontOnce(font);
    return static_cast<float>(qx_canvas_measure(font.id(), pixelSize, bold ? 1 : 0, utf8.data(),
                                                static_cast<int>(utf8.size())));
}

LineMetrics CanvasFontMetrics::Line(const Font& font, float pixelSize, bool bold) {
    RegisterFontOnce(font);
    // The page writes two values here and the third field is their sum: 12 and 4 give 16. They
    // start at 0 so that the result is defined even if nothing is written.
    float m[2] = {0, 0};
    qx_canvas_line_metrics(font.id(), pixelSize, bold ? 1 : 0, m);
    return {m[0], m[1], m[0] + m[1]};
}

}  // namespace engine
