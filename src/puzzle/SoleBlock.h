#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "puzzle/MapBlock.h"

namespace qx {

// One cell of a piece: its colour, its target kind and the board cell it last entered.
class SoleBlock : public engine::Component {
  public:
    static constexpr int kSpriteHighlightOffset = 8;

    int target = -1;  // -1 none, or a target kind 1..6
    int colorNum = -1;
    int position = 0;  // posValue of the board cell it last entered
    bool lit = false;  // shown highlighted (it lies on a line the drop would clear)
    bool shadowVisible = false;

    SpriteLook sr_block{-1, {1, 1, 1, 1}, true};
    SpriteLook sr_target{-1, {1, 1, 1, 1}, false};  // the "Target" child

    bool IsTargetBlock() const { return target >= 1 && target <= 6; }

    void PaintBlock(int c) {
        colorNum = c;
        PaintColor(c);
    }
    void setTarget(int t) {
        target = t;
        if (t == -1) return;
        sr_target.sprite = t;
        PaintColor(0);
    }
    void PaintBlock_light(bool flag) {
        lit = flag;
        PaintColor((flag ? kSpriteHighlightOffset : 0) + (IsTargetBlock() ? 0 : colorNum));
    }
    void PaintColor(int color) {
        sr_block.sprite = color;
        sr_target.visible = IsTargetBlock();
    }
    void SetActiveShadow(bool isOn) {
        shadowVisible = isOn;
        if (engine::GameObject* s = shadow()) s->SetActive(isOn);
    }
    // The first child object, once looked up; null for a cell without children.
    engine::GameObject* shadow() {
        if (!shadow_ && gameObject().childCount() > 0) shadow_ = gameObject().GetChild(0);
        return shadow_.get();
    }

  private:
    engine::Ref<engine::GameObject> shadow_;
};

}  // namespace qx
