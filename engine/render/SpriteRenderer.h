#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Math.h"
#include "render/DrawList.h"
#include "render/Sprite.h"

namespace engine {

class Camera;
class DrawList;

// Draws a sprite in world space at its object's transform. Higher sorting
// orders draw later (on top); equal orders keep tree order.
class SpriteRenderer final : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Normal;  // Additive for glows

    // World-space bounds size (sprite size times the object's scale).
    Vec2 worldSize() const;

    void Emit(const Camera& camera, DrawList& list) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
