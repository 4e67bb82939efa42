#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace qx {

struct SpriteLook;

// Draws what the rules say a board cell (`MapBlock`) or a piece cell
// (`SoleBlock`) on the same object shows: its block sprite on this object's
// renderer and its target icon on the icon child ("Square" on the board,
// "Target" on a piece). The sprites come from the in-game sprite sets.
class CellSprites : public engine::Component {
  public:
    // Copies the current look to the renderers; LateUpdate does it every frame.
    void Sync();

  protected:
    void Start() override { Sync(); }
    void LateUpdate() override { Sync(); }

  private:
    void Bind();
    void Apply(const SpriteLook& block, const SpriteLook& icon);

    bool bound_ = false;
    engine::Ref<engine::SpriteRenderer> block_;
    engine::Ref<engine::SpriteRenderer> icon_;
    engine::Ref<engine::SpriteRenderer> shadow_;
};

}  // namespace qx
