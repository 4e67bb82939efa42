#include "puzzle/BlockBehavior.h"

#include <string>

#include "core/GameObject.h"
#include "puzzle/BlockShapes.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/MapCodes.h"
#include "puzzle/SoleBlock.h"
#include "ui/EventHandler.h"

namespace qx {

BlockBehavior* BlockBehavior::Create(int shapeId, engine::Vec3 slotPosition, bool isRandom,
                                     engine::GameObject* parent) {
    const std::vector<int> shape = BlockShapes::GetBlockShape(shapeId);
    if (shape.empty()) return nullptr;
    auto* object = engine::GameObject::Create("Shape " + std::to_string(shapeId), parent);
    object->transform().SetPosition(slotPosition);
    for (size_t i = 0; i < shape.size(); ++i) {
        const int v = shape[i];
        auto* cell = engine::GameObject::Create("Block " + std::to_string(i), object);
        cell->transform().localPosition = {(v % BlockShapes::kGridWidth) * kCellPitch,
                                           -(v / BlockShapes::kGridWidth) * kCellPitch, 0};
        cell->AddComponent<SoleBlock>();
    }
    auto* piece = object->AddComponent<BlockBehavior>();
    piece->InitBlock(shapeId, shape, isRandom);
    return piece;
}

void BlockBehavior::InitBlock(int blockId, std::vector<int> shape, bool isRandom) {
    gameScript = GameScript::gs;
    if (auto* game = gameScript.get()) {
        mapScript = game->mapScript;
        ratio = game->ratio();
    }
    cells_.clear();
    gameObject().GetComponentsInChildren(cells_, true);
    initPos = transform().position();
    blockShapeId = blockId;
    blockShape = std::move(shape);
    isRandomBlock = isRandom;
}

void BlockBehavior::PaintBlock(int colour) {
    colorNum = colour;
    for (SoleBlock* cell : cells_) cell->PaintBlock(colour);
}

void BlockBehavior::PaintBlock_temp(const std::vector<int>& clearedLineValue) {
    for (SoleBlock* cell : cells_) {
        bool onLine = false;
        for (int v : clearedLineValue) onLine = onLine || board::LiesOnLine(cell->position, v);
        cell->PaintBlock_light(onLine);
    }
}

void BlockBehavior::ResetPos() {
    transform().localScale = {sratio, sratio, 1};
    transform().SetPosition(initPos);
    picked = false;
    EventHandler::Get().onResetBlock.Raise();
}

void BlockBehavior::PlaceBlockOnMap() {
    picked = false;
    engine::GameObject::Destroy(&gameObject());
    EventHandler::Get().playSFX.Raise(static_cast<SFX>(kSfxPutBlock));
}

}  // namespace qx
