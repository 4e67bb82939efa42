#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"

namespace engine {
class GameObject;
}

namespace qx {

class GameScript;
class MapBehavior;
class SoleBlock;

// An offered piece: a group of cell objects, one per cell of its shape. This
// holds what the rules read of a piece; pointer handling builds on `state`.
class BlockBehavior : public engine::Component {
  public:
    static constexpr int kSfxPutBlock = 22000004;
    static constexpr float kCellPitch = 1.0f;  // spacing of the cell objects

    // A piece object of shape `shapeId` at `slotPosition`, with one child cell per
    // offset, set up with InitBlock. Null for an id without a shape.
    static BlockBehavior* Create(int shapeId, engine::Vec3 slotPosition, bool isRandom,
                                 engine::GameObject* parent = nullptr);

    engine::Ref<GameScript> gameScript;
    engine::Ref<MapBehavior> mapScript;
    int colorNum = 0;
    bool picked = false;
    engine::Vec3 initPos{};
    bool isTempColor = false;
    int blockShapeId = 0;
    std::vector<int> blockShape;
    float ratio = 6.5f;
    float sratio = 3.5f;
    bool isRandomBlock = false;
    int state = 0;  // 0 resting, 1 held
    bool acceptsTouches = true;

    int blockNum() const { return static_cast<int>(cells_.size()); }
    const std::vector<SoleBlock*>& cells() const { return cells_; }

    void InitBlock(int blockId, std::vector<int> shape, bool isRandom);
    // Gives every cell the piece colour.
    void PaintBlock(int colour);
    // Lights the cells whose board position lies on one of the lines.
    void PaintBlock_temp(const std::vector<int>& clearedLineValue);
    void ResetPos();
    // The piece landed: it leaves the scene.
    void PlaceBlockOnMap();

  private:
    std::vector<SoleBlock*> cells_;
};

}  // namespace qx
