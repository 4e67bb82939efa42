#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace qx {

// The offer after a loss: continue once by watching a rewarded advert, while
// a five-second countdown runs; left alone, the offer lapses.
class Popup_PlayContinue : public engine::Component {
  public:
    static constexpr int kSeconds = 5;
    static constexpr float kSliderDelay = 0.5f;
    static constexpr const char* kNoAdvert = "네트워크 문제로 인해 광고를 불러올 수 없었습니다.";

    int currentSecond = 0;

    void InitPopup();
    void OpenPopup();
    void ClosePopup();
    void OnClick_Continue();
    engine::Routine SetTimer();
    engine::Routine PlayAnim_slider();

  private:
    void ShowSecond();

    engine::Ref<engine::Text> text_countDown_;
    engine::Ref<engine::Button> btn_playContinue_;
    engine::Ref<engine::Slider> slider_countdown_;
    engine::RoutineHandle timer_;
    engine::RoutineHandle slider_;
};

}  // namespace qx
