#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "sound/SFX.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qx {

// Press feedback shared by the game's buttons: a squeeze and a punch, the
// click sound, and no touches while a puzzle piece is being dragged.
class UIButton : public engine::Component {
  public:
    engine::Ref<engine::Image> myImage;
    engine::Ref<engine::Button> myBtn;
    SFX sound = SFX::ButtonClick;
    engine::SequenceHandle seq_btn;

    void OnClickAnimation();
    void OnDragBlock(bool isDrag);

  protected:
    void Start() override;
};

}  // namespace qx
