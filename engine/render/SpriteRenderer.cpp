/*
 * Turns an enabled sprite into one textured quad of the draw list. Enabling and disabling keep the
 * renderer in the world render list, and Emit takes the sprite's corners from local space through
 * the transform and the camera to screen pixels. Rotation and scale therefore show in the corners
 * alone.
 */
#include "render/SpriteRenderer.h"

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/DrawList.h"
#include "render/Screen.h"
#include "render/WorldRenderList.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    WorldRenderList::Get().Add(this);
}
void SpriteRenderer::OnDisable() {
    WorldRenderList::Get().Remove(this);
}

Vec2 SpriteRenderer::worldSize() const {
    if (!sprite) return {};
    const Vec3 s = transform().lossyScale();
    const Vec2 w = sprite->worldSize();
    return {w.x * s.x, w.y * s.y};
}

void SpriteRenderer::Emit(const Camera& camera, DrawList& list) const {
    if (!sprite || color.a <= 0) return;
    const Vec2 size = sprite->worldSize();
    const Vec2 pivot = sprite->pivot();
    // The pivot lands on the object's origin: a sprite 2 wide with pivot 0.5 spans x from -1 to 1.
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const Transform& t = transform();
    const float h = static_cast<float>(Screen::height());
    auto project = [&](float x, float y) {
        const Vec3 s = camera.WorldToScreenPoint(t.TransformPoint({x, y, 0}));
        // The camera counts y up from the bottom, the draw list down from the top.
        return Vec2{s.x, h - s.y};
    };
    const PixelRect px = sprite->rect();
    Vec2 uvTopLeft = sprite->UvOf(0, px.height), uvBottomRight = sprite->UvOf(px.width, 0);
    // Flipping swaps texture coordinates only, so the quad keeps its place even when the pivot is
    // off centre.
    if (flipX) std::swap(uvTopLeft.x, uvBottomRight.x);
    if (flipY) std::swap(uvTopLeft.y, uvBottomRight.y);
    DrawQuad q;
    q.corner[0] = project(x0, y1);
    q.corner[1] = project(x1, y1);
    q.corner[2] = project(x1, y0);
    q.corner[3] = project(x0, y0);
    q.uv[0] = uvTopLeft;
    q.uv[1] = {uvBottomRight.x, uvTopLeft.y};
    q.uv[2] = uvBottomRight;
    q.uv[3] = {uvTopLeft.x, uvBottomRight.y};
    q.top = q.bottom = color;
    q.texture = sprite->textureId();
    q.blend = blend;
    list.AddQuad(q);
}

}  // namespace engine
