#pragma once

#include "core/Math.h"

namespace engine {
class GameObject;
}

namespace qx {

// The effect layer: an object under an overlay canvas whose local space is
// the world of the main camera (one local unit is one world unit, the same
// origin), so effects take the board's positions and sizes as they are while
// drawing above the screen's panels. It is kept fitted every frame.
namespace effect_space {

// Scales and places `layer` so that its local space matches the world.
void Fit(engine::GameObject& layer);
// A point of the world (the board, the pieces) in the layer's space.
engine::Vec3 FromWorld(const engine::GameObject& layer, engine::Vec3 world);
// A screen point (pixels, origin bottom-left) in the layer's space.
engine::Vec3 FromScreen(const engine::GameObject& layer, engine::Vec2 screen);
// Where `object` (in a canvas or the world) is, in the layer's space.
engine::Vec3 FromObject(const engine::GameObject& layer, const engine::GameObject& object);
// A world point of the canvas (or world) that `object` belongs to.
engine::Vec3 FromPointOf(const engine::GameObject& layer, const engine::GameObject& object,
                         engine::Vec3 world);

}  // namespace effect_space
}  // namespace qx
