#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "physics/Collider2D.h"

namespace engine {
class GameObject;
}

namespace qx {

class GameScript;
class MapBehavior;
class SoleBlock;

// An offered piece: a group of cell objects, one per cell of its shape. The
// player presses it, drags it (it floats above the finger at the dragged
// scale) and lets go; the board decides in its own evaluation whether it lands.
class BlockBehavior : public engine::Component, public engine::IMouseHandler {
  public:
    static constexpr int kSfxGrabBlock = 22000003;
    static constexpr int kSfxPutBlock = 22000004;
    // Cell spacing inside a piece; equal to the board's, so that at the dragged
    // scale (the board's scale) every piece cell sits over one board cell.
    static constexpr float kCellPitch = 5.6f;
    static constexpr float kFloatOffset = 200;  // screen pixels above the finger
    static constexpr float kFloatOffsetTall = 300;
    static constexpr int kTallShapeId = 15;  // the vertical straight five
    static constexpr int kGripSortingStep = 10;
    static constexpr float kPopSeconds = 0.2f;

    // Resource path of a shape's piece template ("03_MiniGame/Blocks/Shape 7").
    static std::string TemplatePath(int shapeId);

    // How piece objects are made: from the shape's template when the
    // resources hold one, or always as one plain child cell per offset
    // (nothing to draw: simulations, which load no resources).
    enum class Build { FromTemplate, Plain };

    // A piece object of shape `shapeId` at `slotPosition`, set up with InitBlock,
    // made as `build` says. Null for an id without a shape.
    static BlockBehavior* Create(int shapeId, engine::Vec3 slotPosition, bool isRandom,
                                 engine::GameObject* parent = nullptr,
                                 Build build = Build::FromTemplate);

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
    // Grows from scale 1 to its resting size.
    void PlayAnim_blockPop();
    // Raises (true) or lowers (false) the drawing order of all its sprites.
    void OnGripBlock(bool grabStart);

    // The size the pop-in animation ends at, from `sratio`.
    float PopScale() const;
    // Where the piece floats for a pointer at `screen` (pixels, origin bottom-left).
    engine::Vec3 FloatPosition(engine::Vec2 screen) const;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    bool GameFinished() const;

    std::vector<SoleBlock*> cells_;
};

}  // namespace qx
