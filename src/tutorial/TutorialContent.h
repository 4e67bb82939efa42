#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace qx {

// One step's content of a guided tutorial (a hint on screen): placed on a
// pivot rectangle, started, marked finished, and switched off. Kinds of
// content fill in the three custom steps.
class TutorialContent : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> _myRect;
    engine::SequenceHandle _seq;
    engine::Ref<engine::RectTransform> _pivot;
    bool isFinished = false;

    void StartContent();
    void FinishContent();
    void OffContent();
    // Takes the pivot's anchors and anchored position.
    void SetObjectPos();

  protected:
    virtual void StartContent_custom() {}
    virtual void FinishContent_custom() {}
    virtual void OffContent_custom() {}
};

}  // namespace qx
