/*
 * Maps points between the world and the screen for an orthographic view, and keeps each runtime's
 * list of enabled cameras. Enabling appends a camera and disabling erases it, so the main camera
 * is the one that has been enabled longest. Both conversions measure from the screen centre with
 * the same scale, which makes them inverses as long as camera and screen stay unchanged.
 */
#include "render/Camera.h"

#include <algorithm>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "render/Screen.h"

namespace engine {
namespace {

// Enabled cameras of the current runtime, oldest first.
struct CameraList final : RuntimeExtension {
    explicit CameraList(Runtime&) {}
    std::vector<Camera*> cameras;
};

CameraList& Cameras() {
    return Runtime::Current().Extension<CameraList>();
}

}  // namespace

Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    auto& list = Cameras().cameras;
    return list.empty() ? nullptr : list.front();
}

void Camera::OnEnable() {
    Cameras().cameras.push_back(this);
}

void Camera::OnDisable() {
    auto& list = Cameras().cameras;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

float Camera::worldUnitsPerPixel() const {
    // A size of 5 on a screen 1920 high gives 10 / 1920, about 0.0052 units.
    return 2.0f * orthographicSize / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float unit = worldUnitsPerPixel();
    const Vec3 eye = gameObject().transform().position();
    return {eye.x + (screen.x - Screen::width() * 0.5f) * unit,
            eye.y + (screen.y - Screen::height() * 0.5f) * unit, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float unit = worldUnitsPerPixel();
    const Vec3 eye = gameObject().transform().position();
    return {(world.x - eye.x) / unit + Screen::width() * 0.5f,
            (world.y - eye.y) / unit + Screen::height() * 0.5f, world.z - eye.z};
}

}  // namespace engine
