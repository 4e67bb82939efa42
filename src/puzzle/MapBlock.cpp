/*
 * Keeps what a board square holds apart from what its sprites draw. Trigger callbacks remember the
 * piece cell lying over an uncoloured square and report it to the board. A drop then reads that
 * remembered cell, stores its value through SetColor and runs the bounce. Previews write only to
 * the sprite look, so ShowOwnLook can bring the stored look back.
 */
#include "puzzle/MapBlock.h"

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapCodes.h"
#include "puzzle/SoleBlock.h"
#include "routine/Waits.h"

namespace qx {

namespace {

const engine::Color kOpaqueWhite{1, 1, 1, 1};
const engine::Color kPreviewColor{1, 1, 1, 0.5f};

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return a + (b - a) * t;
}

engine::Routine ScaleLinear(engine::Ref<engine::GameObject> target, engine::Vec3 from,
                            engine::Vec3 to, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::WaitFrames(1);
        // The object may be destroyed during the wait, so it is tested again after each one.
        if (!target) co_return;
        elapsed += engine::Runtime::Current().time().deltaTime();
        // Capping at 1 keeps a long frame from overshooting: over 0.05 s, frames of 0.03 s give t
        // = 0.6, then 1.
        const float t = elapsed >= seconds ? 1.0f : elapsed / seconds;
        target->transform().localScale = Lerp(from, to, t);
    }
}

engine::Routine PlaceAnimation(engine::Ref<engine::GameObject> target, engine::Vec3 rest) {
    const engine::Vec3 shrunk = rest * MapBlock::kPlaceShrink;
    co_await ScaleLinear(target, rest, shrunk, MapBlock::kPlaceShrinkSeconds);
    co_await ScaleLinear(target, shrunk, rest, MapBlock::kPlaceReturnSeconds);
}

}  // namespace

void MapBlock::Awake() {
    // Block names count from 1, so 0 means unnamed and keeps posValue as it is. Name 10 gives 1 +
    // 10 + 11 = 22, the second row and column.
    if (blockName > 0) posValue = board::PosValueOfBlockName(blockName);
    restScale_ = transform().localScale;
}

// Leaves colorNum alone; PlaceMapBlock sets that itself. Code 13 stores sprite 3 with target 0,
// while code 4 stores the base sprite and draws kind 4 on sr_target.
void MapBlock::SetColor(int num) {
    if (num == board::kValueClear) {
        mySprite = -1;
        colored = false;
        target = -1;
        myColor = transparent;
    } else if (board::IsTargetKind(num)) {
        target = num;
        colored = true;
        myColor = kOpaqueWhite;
        mySprite = kSpriteTargetBase;
        sr_target.sprite = num;
    } else if (board::IsColorValue(num)) {
        target = 0;
        colored = true;
        myColor = kOpaqueWhite;
        mySprite = num - board::kColorValueOffset;
    }
    ShowOwnLook();
}

void MapBlock::ShowOwnLook() {
    sr_target.visible = IsTargetBlock();
    sr_block.color = myColor;
    sr_block.sprite = mySprite;
}

void MapBlock::PlaceMapBlock() {
    SoleBlock* cell = collidedBlock.get();
    if (!cell) return;
    colorNum = cell->colorNum;
    // Kinds and colours overlap in 1..6, so a plain colour is shifted by 10 before it is passed
    // on: colour 3 goes in as 13, kind 3 as 3.
    SetColor(cell->IsTargetBlock() ? cell->target : cell->colorNum + board::kColorValueOffset);
    ShowPlaceAnimation();
}

void MapBlock::SetTempColor(int pieceColor, int mode) {
    if (IsTargetBlock()) {
        // A target keeps its icon and gets the highlighted base, whatever the piece's colour.
        sr_block.sprite = kSpriteHighlightOffset;
        if (mode == 0) sr_block.color = kPreviewColor;
        return;
    }
    if (mode == 0) {
        sr_block.color = kPreviewColor;
        sr_block.sprite = pieceColor;
    } else {
        sr_block.sprite = pieceColor + kSpriteHighlightOffset;
    }
}

void MapBlock::ShowPlaceAnimation() {
    // A drop onto a cell still bouncing starts again from its rest size, so
    // repeated drops never shrink the cell for good.
    placeAnimation_.Stop();
    transform().localScale = restScale_;
    placeAnimation_ = engine::StartRoutine(this, PlaceAnimation(&gameObject(), restScale_));
}

void MapBlock::OnPieceCellEnter(SoleBlock& cell) {
    if (colored) return;
    cell.position = posValue;
    collidedBlock = &cell;
    // Makes OnPieceCellExit ignore an exit later in this frame, which would otherwise drop the
    // cell that has just arrived. LateUpdate clears it.
    collisionUpdated = true;
    if (auto* board = mapScript.get()) board->SetCollidingBlock(*this, true);
}

void MapBlock::OnPieceCellExit(SoleBlock&) {
    if (colored || collisionUpdated) return;
    collidedBlock = nullptr;
    if (auto* board = mapScript.get()) board->SetCollidingBlock(*this, false);
}

void MapBlock::OnTriggerEnter2D(engine::BoxCollider2D& other) {
    if (auto* cell = other.gameObject().GetComponent<SoleBlock>()) OnPieceCellEnter(*cell);
}

void MapBlock::OnTriggerExit2D(engine::BoxCollider2D& other) {
    if (auto* cell = other.gameObject().GetComponent<SoleBlock>()) OnPieceCellExit(*cell);
}

}  // namespace qx
