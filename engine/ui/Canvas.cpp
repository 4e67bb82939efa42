/*
 * Works out how many screen pixels one canvas unit covers and lays the root object over the screen
 * at that scale. Nothing is cached: the scale and the canvas size are computed from the current
 * screen, so a resize takes effect at the next UpdateRoot. While enabled, the canvas is listed in
 * UiSystem, whose raycasts use ScreenToWorld to turn a pointer into this canvas's space.
 * WorldToScreenTopDown goes the other way for drawing.
 */
#include "ui/Canvas.h"

#include <algorithm>

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace engine {
namespace {
Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

float Canvas::ScaleFactorFor(ScaleMode mode, Vec2 reference, Vec2 screen) {
    const float byWidth = screen.x / reference.x;
    const float byHeight = screen.y / reference.y;
    // On a 1080 x 2400 screen with a 1080 x 1920 reference the ratios are 1 and 1.25: Expand takes
    // 1, so the canvas is 1080 x 2400.
    switch (mode) {
        case ScaleMode::Expand:
            return std::min(byWidth, byHeight);
        case ScaleMode::MatchWidth:
            return byWidth;
        case ScaleMode::MatchHeight:
            return byHeight;
        case ScaleMode::ConstantPixelSize:
            return 1.0f;
    }
    return 1.0f;
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(scaleMode, referenceResolution, ScreenSize());
}

Vec2 Canvas::canvasSize() const {
    const float s = scaleFactor();
    const Vec2 screen = ScreenSize();
    return {screen.x / s, screen.y / s};
}

Canvas* Canvas::Of(const GameObject& object) {
    Canvas* found = nullptr;
    // The walk does not stop at the first match, so an outer canvas replaces a nested one.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::Awake() {
    UpdateRoot();
}
void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(this);
}
void Canvas::OnDisable() {
    UiSystem::Get().RemoveCanvas(this);
}

Camera* Canvas::camera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? Camera::main() : nullptr;
}

void Canvas::UpdateRoot() {
    RectTransform& rt = RectTransform::Ensure(gameObject());
    rt.SetCanvasSize(canvasSize());
    rt.SetPivot({0.5f, 0.5f});
    Transform& t = transform();
    t.localRotation = 0;
    const float s = scaleFactor();
    if (Camera* cam = camera()) {
        const Vec3 eye = cam->gameObject().transform().position();
        // One canvas unit is s pixels, hence s times the camera's world units per pixel.
        const float unit = cam->worldUnitsPerPixel() * s;
        t.localPosition = {eye.x, eye.y, t.localPosition.z};
        t.localScale = {unit, unit, 1};
    } else {
        const Vec2 screen = ScreenSize();
        t.localPosition = {screen.x * 0.5f, screen.y * 0.5f, 0};
        t.localScale = {s, s, 1};
    }
}

Vec2 Canvas::WorldToScreenTopDown(Vec3 world) const {
    Vec3 screen = world;
    if (Camera* cam = camera()) screen = cam->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(Screen::height()) - screen.y};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    if (Camera* cam = camera()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

}  // namespace engine
