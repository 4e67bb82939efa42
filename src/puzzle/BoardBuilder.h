#pragma once

#include "core/Math.h"

namespace engine {
class GameObject;
}

namespace qx {

class MapBehavior;

// Builds a board object with its 64 cells "Map (1)" .. "Map (64)" laid out in
// reading order (cell 1 top left), for games that run without a scene layout
// (tests, the headless runner). Each cell has its target icon child "Square".
class BoardBuilder {
  public:
    static constexpr float kDefaultCellPitch = 1.0f;

    static MapBehavior* Build(engine::GameObject* parent = nullptr,
                              float cellPitch = kDefaultCellPitch, engine::Vec3 centre = {0, 0, 0});
};

}  // namespace qx
