#pragma once

#include <string>

#include "core/Object.h"
#include "tutorial/TutorialContent.h"

namespace engine {
class GameObject;
}

namespace qx {

// The drag hint: in mode "moveBlock" a translucent copy of the offered piece
// glides from the tray along a curve into the board's hole, again and again,
// while the hand (this object) follows it.
class TutorialContent_SetIndicator : public TutorialContent {
  public:
    static constexpr const char* kBlockTemplate = "01_Tutorial/02_IndicatorBlock";
    static constexpr const char* kBlockPicture = "01_Tutorial/02_IndicatorBlock_";

    std::string _parameter;
    engine::Ref<engine::GameObject> touchEffect;
    engine::Ref<engine::GameObject> movingBlock;
    engine::Ref<engine::GameObject> _effectObject;

    void InitContent(engine::RectTransform* pivot, const std::string& mode);

  protected:
    void StartContent_custom() override;
    void OffContent_custom() override;

  private:
    void PlayMoveBlock();
};

}  // namespace qx
