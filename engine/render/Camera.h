#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

// An orthographic camera looking down -z at its object's position. World units
// per screen height are 2 * orthographicSize; the screen's aspect sets the width.
// Screen points are in pixels with the origin at the bottom-left, y up.
class Camera final : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool clearsBackground = true;

    // The first active camera (the scene's main camera), or null.
    static Camera* main();

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float worldUnitsPerPixel() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
