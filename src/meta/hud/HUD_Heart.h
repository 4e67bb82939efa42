#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// The heart counter: the number inside "Image_heart", the refill timer
// "Text_timer" and the "Fever" marker. Its timer routine announces the timer
// text on the hub every half second while the counter is shown.
class HUD_Heart : public engine::Component {
  public:
    static constexpr float kTickSeconds = 0.5f;

    void SetHeartNum(int value);
    void SetTimer(const std::string& text);
    void SetFeverUI(bool on);
    void PlayAnim_changeHeart(int total);

  protected:
    void Start() override;

  private:
    engine::Routine TimerFlow();

    engine::Ref<engine::GameObject> image_;
    engine::Ref<engine::Text> number_;
    engine::Ref<engine::Text> timer_;
    engine::Ref<engine::GameObject> fever_;
    engine::TweenHandle punch_;
};

}  // namespace qx
