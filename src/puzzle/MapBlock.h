#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "physics/Collider2D.h"
#include "routine/Scheduler.h"

namespace qx {

class MapBehavior;
class SoleBlock;

// What a sprite renderer of a cell should draw: a sprite number of the in-game
// sprite sets (-1 none), a colour and whether it is shown. The screen reads it.
struct SpriteLook {
    int sprite = -1;
    engine::Color color{1, 1, 1, 1};
    bool visible = true;
};

// One square of the board: its numbers, what it shows and the piece cell over it.
class MapBlock : public engine::Component, public engine::ITriggerHandler {
  public:
    // Block sprites: 0 the base of a target block, 1..7 the colours, 8 the
    // highlighted base, 9..15 the highlighted colours.
    static constexpr int kSpriteTargetBase = 0;
    static constexpr int kSpriteHighlightOffset = 8;
    static constexpr float kPlaceShrink = 0.9f;
    static constexpr float kPlaceShrinkSeconds = 0.05f;
    static constexpr float kPlaceReturnSeconds = 0.025f;

    explicit MapBlock(int blockName = 0) : blockName(blockName) {}

    engine::Ref<MapBehavior> mapScript;
    int posValue = 0;
    int target = -1;  // -1 nothing, 0 plain block, 1..6 target kind
    int colorNum = 0;
    bool colored = false;           // shows a block: pieces passing over are ignored
    bool collisionUpdated = false;  // a piece cell arrived this frame
    engine::Ref<SoleBlock> collidedBlock;
    engine::Color transparent{1, 1, 1, 0};
    int blockName = 0;
    engine::Color myColor{1, 1, 1, 0};
    int mySprite = -1;

    SpriteLook sr_block{-1, {1, 1, 1, 0}, true};
    SpriteLook sr_target{-1, {1, 1, 1, 1}, false};  // the "Square" child, twice the cell's scale

    bool IsTargetBlock() const { return target >= 1 && target <= 6; }

    // Applies a cell value code (-1 clear, 1..6 target, 11..17 colour; others
    // only refresh the look).
    void SetColor(int num);
    // The piece cell over this cell lands here.
    void PlaceMapBlock();
    // Previews: mode 0 placement, mode 1 clear.
    void SetTempColor(int pieceColor, int mode);
    // Shrinks to 0.9 and back, linearly.
    void ShowPlaceAnimation();
    bool isPlayingPlaceAnimation() const { return placeAnimation_.IsRunning(); }

    // Trigger reactions: a piece cell moved over this cell or away from it.
    void OnPieceCellEnter(SoleBlock& cell);
    void OnPieceCellExit(SoleBlock& cell);

    // The cell's trigger area: only piece cells take part.
    void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(engine::BoxCollider2D& other) override;

  protected:
    void Awake() override;
    void LateUpdate() override { collisionUpdated = false; }

  private:
    void ShowOwnLook();

    engine::RoutineHandle placeAnimation_;
    engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace qx
