/*
 * Keeps a layer object's local space equal to the main camera's world space and converts points
 * into that space. Fit sets the layer's scale and position; the From functions then end in
 * FromScreen, which undoes both, so their results hold only once Fit has run for the current
 * camera.
 */
#include "puzzle/effects/EffectSpace.h"

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/Canvas.h"

namespace qx::effect_space {
namespace {

engine::Vec2 ScreenOfWorld(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace

void Fit(engine::GameObject& layer) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::GameObject* parent = layer.parent();
    if (!camera || !parent || camera->worldUnitsPerPixel() <= 0) return;
    const float parentScale = parent->transform().lossyScale().x;
    if (parentScale <= 0) return;
    const float pixelsPerUnit = 1.0f / camera->worldUnitsPerPixel();
    // The parent's scale is divided out so that the total scale is pixels per unit: at 0.02 units
    // a pixel that is 50, and under a parent scaled 2 the local scale is 25.
    const float local = pixelsPerUnit / parentScale;
    layer.transform().localScale = {local, local, 1};
    const engine::Vec2 origin = ScreenOfWorld({0, 0, 0});
    layer.transform().SetPosition({origin.x, origin.y, 0});
}

engine::Vec3 FromScreen(const engine::GameObject& layer, engine::Vec2 screen) {
    const engine::Vec3 at = layer.transform().position();
    const float scale = layer.transform().lossyScale().x;
    if (scale <= 0) return {0, 0, 0};
    return {(screen.x - at.x) / scale, (screen.y - at.y) / scale, 0};
}

engine::Vec3 FromWorld(const engine::GameObject& layer, engine::Vec3 world) {
    return FromScreen(layer, ScreenOfWorld(world));
}

engine::Vec3 FromObject(const engine::GameObject& layer, const engine::GameObject& object) {
    return FromPointOf(layer, object, object.transform().position());
}

engine::Vec3 FromPointOf(const engine::GameObject& layer, const engine::GameObject& object,
                         engine::Vec3 world) {
    const engine::Canvas* canvas = engine::Canvas::Of(object);
    if (!canvas) return FromWorld(layer, world);
    const engine::Vec2 topDown = canvas->WorldToScreenTopDown(world);
    // The canvas measures y from the top, FromScreen from the bottom: on a screen 1000 pixels
    // high, 300 becomes 700.
    return FromScreen(layer, {topDown.x, static_cast<float>(engine::Screen::height()) - topDown.y});
}

}  // namespace qx::effect_space
