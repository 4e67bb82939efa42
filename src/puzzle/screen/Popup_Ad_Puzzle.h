#pragma once

#include "core/Object.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// A partner's page to visit for a while, in exchange for coins.
class Popup_Ad_Puzzle : public Popup_Puzzle {
  public:
    int rewardNum = 0;

    void SetAd_onTicketLack();
    void onClick_btn_openpage();

  protected:
    void InitPopup_custom() override;
    void OnClosePopup_custom() override;
    void Update() override;

  private:
    engine::Routine ChoosePage();

    engine::Ref<engine::Text> text_title_;
    engine::Ref<engine::Text> text_announce_;
    engine::Ref<engine::Button> btn_openPage_;
    engine::Ref<engine::GameObject> ticket_;
};

}  // namespace qx
