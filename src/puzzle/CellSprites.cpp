/*
 * Copies the look held by a cell component to sprite renderers. Sync has Bind look the renderers
 * up once, then reads the block and icon looks afresh from a MapBlock or, failing that, a
 * SoleBlock, and hands both to Apply. Apply writes the block first, because the shadow then takes
 * over the sprite the block's renderer has just received.
 */
#include "puzzle/CellSprites.h"

#include "core/GameObject.h"
#include "puzzle/InGameResources.h"
#include "puzzle/MapBlock.h"
#include "puzzle/SoleBlock.h"
#include "render/SpriteRenderer.h"

namespace qx {

namespace {

engine::SpriteRenderer* RendererOfChild(engine::GameObject& object, const char* name) {
    engine::GameObject* child = object.FindChild(name);
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void CellSprites::Bind() {
    // The lookup runs once, so a child that is absent at that moment stays unbound and Apply
    // passes over it.
    if (bound_) return;
    bound_ = true;
    block_ = gameObject().GetComponent<engine::SpriteRenderer>();
    const bool onBoard = gameObject().GetComponent<MapBlock>() != nullptr;
    icon_ = RendererOfChild(gameObject(), onBoard ? "Square" : "Target");
    shadow_ = RendererOfChild(gameObject(), "Shadow");
}

void CellSprites::Sync() {
    Bind();
    if (auto* cell = gameObject().GetComponent<MapBlock>())
        Apply(cell->sr_block, cell->sr_target);
    else if (auto* pieceCell = gameObject().GetComponent<SoleBlock>())
        Apply(pieceCell->sr_block, pieceCell->sr_target);
}

void CellSprites::Apply(const SpriteLook& block, const SpriteLook& icon) {
    if (auto* renderer = block_.get()) {
        // Block number 0 is a drawable sprite, whereas an icon needs 1 or more; a hidden look or a
        // lower number clears the sprite.
        renderer->sprite = block.visible && block.sprite >= 0
                               ? InGameResources::GetSprite_PuzzleBlockColor(block.sprite)
                               : nullptr;
        renderer->color = block.color;
    }
    if (auto* renderer = icon_.get()) {
        const bool shown = icon.visible && icon.sprite >= 1;
        renderer->sprite = shown ? InGameResources::GetSprite_PuzzleTarget(icon.sprite) : nullptr;
        // The icon fades with its block, so a preview stays see-through.
        renderer->color = {icon.color.r, icon.color.g, icon.color.b, icon.color.a * block.color.a};
    }
    if (auto* renderer = shadow_.get()) {
        // The shadow is the block's own outline, darkened by the renderer's colour.
        renderer->sprite = block_ ? block_->sprite : nullptr;
    }
}

}  // namespace qx
