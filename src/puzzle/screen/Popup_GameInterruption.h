#pragma once

#include <functional>

#include "core/Object.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"

namespace engine {
class Button;
}

namespace qx {

// The pause popup (the back button, the back key): go on, play again, give up.
// Leaving a ranking game with a new best sends the best first.
class Popup_GameInterruption : public Popup_Puzzle {
  public:
    void OnClick_btn_gameContinue();
    void OnClick_btn_playAgain();
    void OnClick_btn_giveUp();
    engine::Routine SaveHighScore(std::function<void()> action);

  protected:
    void InitPopup_custom() override;

  private:
    engine::Ref<engine::Button> btn_gameContinue_;
    engine::Ref<engine::Button> btn_playAgain_;
    engine::Ref<engine::Button> btn_giveUp_;
};

}  // namespace qx
