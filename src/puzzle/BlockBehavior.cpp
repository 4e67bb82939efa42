/*
 * Creates the offered pieces and turns pointer input into a hold, a drag and a drop. Create makes
 * the object and InitBlock records its rest position, cells and scales. After that, state moves
 * from 0 to 1 on a press and back to 0 on release, and the drag and release handlers act only
 * while it is 1. During a drag the piece registers itself with the board as currPickedBlock. A
 * release either sends it back through ResetPos or leaves it where it floats for the board to
 * drop.
 */
#include "puzzle/BlockBehavior.h"

#include <string>

#include "core/GameObject.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapCodes.h"
#include "puzzle/SoleBlock.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/stdClasses.h"

namespace qx {

namespace {

// A piece without a template: one bare cell object per offset, centred on the
// piece's origin.
engine::GameObject* BuildPlainPiece(int shapeId, const std::vector<int>& shape,
                                    engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("Shape " + std::to_string(shapeId), parent);
    for (size_t i = 0; i < shape.size(); ++i) {
        // Offset 7 is column 7 % 5 = 2 and row 7 / 5 = 1, which puts the cell at (11.2, -5.6).
        // Rows count downwards, hence the minus sign.
        const int v = shape[i];
        auto* cell = engine::GameObject::Create("Block " + std::to_string(i), object);
        cell->transform().localPosition = {
            (v % BlockShapes::kGridWidth) * BlockBehavior::kCellPitch,
            -(v / BlockShapes::kGridWidth) * BlockBehavior::kCellPitch, 0};
        cell->AddComponent<SoleBlock>();
    }
    object->AddComponent<BlockBehavior>();
    return object;
}

}  // namespace

std::string BlockBehavior::TemplatePath(int shapeId) {
    return "03_MiniGame/Blocks/Shape " + std::to_string(shapeId);
}

BlockBehavior* BlockBehavior::Create(int shapeId, engine::Vec3 slotPosition, bool isRandom,
                                     engine::GameObject* parent, Build build) {
    const std::vector<int> shape = BlockShapes::GetBlockShape(shapeId);
    // An id without a shape stops here, before any object exists that would need cleaning up.
    if (shape.empty()) return nullptr;
    engine::GameObject* object = nullptr;
    if (build == Build::FromTemplate && engine::Resources::LoadTemplate(TemplatePath(shapeId)))
        object = engine::SceneLoader::Instantiate(TemplatePath(shapeId), parent);
    BlockBehavior* piece = object ? object->GetComponent<BlockBehavior>() : nullptr;
    // Reached when there is no template, when plain pieces were asked for, or when the template
    // carries no BlockBehavior. In the last case its object is destroyed first, so it does not
    // linger beside the plain piece.
    if (!piece) {
        if (object) engine::GameObject::Destroy(object);
        object = BuildPlainPiece(shapeId, shape, parent);
        piece = object->GetComponent<BlockBehavior>();
    }
    // The position must be set before InitBlock, which stores the current one as the place
    // ResetPos returns to.
    object->transform().SetPosition(slotPosition);
    piece->InitBlock(shapeId, shape, isRandom);
    return piece;
}

void BlockBehavior::InitBlock(int blockId, std::vector<int> shape, bool isRandom) {
    gameScript = GameScript::gs;
    if (auto* game = gameScript.get()) {
        mapScript = game->mapScript;
        ratio = game->ratio();
    }
    // A ratio above 7 matches neither branch and keeps the default sratio of 3.5. Without a
    // GameScript the default ratio of 6.5 applies and gives an sratio of 3.2.
    if (ratio <= 6) {
        transform().localScale = {3.2f, 3.2f, 1};
        sratio = 3;
    } else if (ratio <= 7) {
        transform().localScale = {3.2f, 3.2f, 1};
        sratio = 3.2f;
    }
    cells_.clear();
    gameObject().GetComponentsInChildren(cells_, true);
    initPos = transform().position();
    blockShapeId = blockId;
    blockShape = std::move(shape);
    isRandomBlock = isRandom;
    PlayAnim_blockPop();
}

// Compares against bands because sratio is a float: 3 pops to 3.5, 3.2 stays 3.2, and the default
// 3.5 pops to 3.0.
float BlockBehavior::PopScale() const {
    if (sratio < 3.1f) return 3.5f;
    if (sratio > 3.1f && sratio < 3.3f) return 3.2f;
    return 3.0f;
}

void BlockBehavior::PlayAnim_blockPop() {
    transform().localScale = {1, 1, 1};
    engine::Tweens::Scale(gameObject(), engine::Vec3{PopScale(), PopScale(), 1}, kPopSeconds)
        .SetEase(engine::Ease::OutBack);
}

void BlockBehavior::PaintBlock(int colour) {
    colorNum = colour;
    for (SoleBlock* cell : cells_) cell->PaintBlock(colour);
}

void BlockBehavior::PaintBlock_temp(const std::vector<int>& clearedLineValue) {
    for (SoleBlock* cell : cells_) {
        bool onLine = false;
        for (int v : clearedLineValue) onLine = onLine || board::LiesOnLine(cell->position, v);
        // Cells off every line are told false rather than skipped, so that a light from an earlier
        // call can be withdrawn.
        cell->PaintBlock_light(onLine);
    }
}

// The step is added to each sprite's current order, which keeps their order among themselves.
// Raising and lowering must come in pairs, since two raises in a row would leave the piece 20 too
// high.
void BlockBehavior::OnGripBlock(bool grabStart) {
    std::vector<engine::SpriteRenderer*> sprites;
    gameObject().GetComponentsInChildren(sprites, true);
    const int step = grabStart ? kGripSortingStep : -kGripSortingStep;
    for (engine::SpriteRenderer* sprite : sprites) sprite->sortingOrder += step;
}

void BlockBehavior::ResetPos() {
    // A pop-in still running would otherwise keep growing the piece after it is back.
    engine::Tweens::Kill(gameObject());
    transform().localScale = {sratio, sratio, 1};
    transform().SetPosition(initPos);
    picked = false;
    EventHandler::Get().onResetBlock.Raise();
    // Only a held piece was raised. OnMouseUp therefore clears state after this call; clearing it
    // sooner would leave the sprites on the higher order.
    if (state == 1) OnGripBlock(false);
}

void BlockBehavior::PlaceBlockOnMap() {
    picked = false;
    engine::GameObject::Destroy(&gameObject());
    EventHandler::Get().playSFX.Raise(static_cast<SFX>(kSfxPutBlock));
}

bool BlockBehavior::GameFinished() const {
    auto* game = gameScript.get();
    return game && game->fin;
}

// The offset is added in pixels before the conversion, so the gap above the finger does not depend
// on the camera's zoom. A pointer at y 300 gives 500, or 600 for the tall piece. Without a camera
// the pixel point itself is returned.
engine::Vec3 BlockBehavior::FloatPosition(engine::Vec2 screen) const {
    const float offset = blockShapeId == kTallShapeId ? kFloatOffsetTall : kFloatOffset;
    const engine::Vec3 point{screen.x, screen.y + offset, 1};
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(point) : point;
}

void BlockBehavior::OnMouseDown() {
    // A press counts only for a resting piece, so OnGripBlock cannot raise it twice within one
    // hold.
    if (stdClasses::IsPointerOverUIObject() || state != 0 || !acceptsTouches) return;
    EventHandler::Get().playSFX.Raise(static_cast<SFX>(kSfxGrabBlock));
    EventHandler::Get().onStart_dragBlock.Raise();
    OnGripBlock(true);
    state = 1;
}

void BlockBehavior::OnMouseDrag() {
    if (stdClasses::IsPointerOverUIObject() || GameFinished() || state != 1) return;
    picked = true;
    // Registering on every drag step makes this the piece that the board tests and that OnMouseUp
    // later compares with.
    if (auto* board = mapScript.get()) board->SetCurrPickedBlock(this);
    // A pop-in that is still running would overwrite the drag scale set next.
    engine::Tweens::Kill(gameObject());
    transform().localScale = {ratio, ratio, 1};
    transform().SetPosition(FloatPosition(engine::Input::mousePosition()));
}

void BlockBehavior::OnMouseUp() {
    if (state != 1) return;
    // A release over an interface element still ends the hold (else the piece
    // would hang in the air for good), but it never drops the piece.
    const bool overUi = stdClasses::IsPointerOverUIObject();
    // Listeners hear of the end of the drag before the landing is decided, while state is still 1.
    EventHandler::Get().onFinish_dragBlock.Raise();
    MapBehavior* board = mapScript.get();
    // The piece must still be the board's current one: a press released without any drag never
    // registered it, so it goes back to its slot.
    const bool lands = !overUi && board && !GameFinished() &&
                       board->currPickedBlock.get() == this && board->CanPlaceBlockOnMap();
    if (!lands) {
        // The board must not drop this piece later from a hover it still holds.
        if (board && board->currPickedBlock.get() == this) board->SetCurrPickedBlock(nullptr);
        ResetPos();
    }
    // The board's evaluation of this frame drops a landing piece once it is no
    // longer held.
    state = 0;
}

}  // namespace qx
