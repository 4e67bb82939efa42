#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a UI tree. Its rectangle is the screen expressed in canvas units:
// a reference resolution (1080 x 1920 portrait by default) scaled to the screen.
//
// Expand (the default) scales by the smaller of the two screen/reference ratios,
// so the whole reference rectangle stays visible on every shape: tall phones
// (width/height 0.4 .. 0.5625) keep the reference width and get a taller canvas,
// wide ones (up to tablets at 0.75) keep the reference height and get a wider one.
//
// Overlay canvases draw above the world with world units equal to screen pixels;
// camera canvases sit in the camera's view in world units and sort with sprites.
class Canvas final : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    enum class ScaleMode { Expand, MatchWidth, MatchHeight, ConstantPixelSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ScaleMode scaleMode = ScaleMode::Expand;
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    // Canvas units per screen pixel inverse: screen pixels per canvas unit.
    static float ScaleFactorFor(ScaleMode mode, Vec2 reference, Vec2 screen);
    float scaleFactor() const;
    Vec2 canvasSize() const;  // the screen in canvas units

    // The root canvas above `object` (itself included), or null.
    static Canvas* Of(const GameObject& object);

    // Places the root object over the screen; run by the layout pass.
    void UpdateRoot();

    // World position (this canvas's space) -> screen pixels, origin top-left, y down.
    Vec2 WorldToScreenTopDown(Vec3 world) const;
    // Screen pixels (origin bottom-left, y up) -> world position in this canvas's space.
    Vec3 ScreenToWorld(Vec2 screen) const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Camera* camera() const;
};

}  // namespace engine
