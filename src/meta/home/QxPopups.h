#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qx {

// The celebration when the schedule's last picture is finished.
class Popup_QxClear : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::GameObject> r_emphasis;
    engine::TweenHandle seq_em;

    void InitPopup();
    void OpenPopup();
    void ClosePopup();

  protected:
    void OnDestroy() override;
};

// Every picture is finished: nothing left to play.
class Popup_PuzzleAllClear : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_ok;

    void InitPopup();
    void OpenPopup();
    void ClosePopup();

  protected:
    void OnDestroy() override;
};

}  // namespace qx
