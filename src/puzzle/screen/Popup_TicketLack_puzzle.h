#pragma once

#include "core/Object.h"
#include "popup/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qx {

// A partner's page to visit for a while, in exchange for continuing.
class Popup_TicketLack_puzzle : public Popup_Puzzle {
  public:
    static constexpr const char* kRemainFormat =
        "이어하기위해 </color><#FF0000>{0}</color>초 더 봐야합니다.";

    void OnClick_btn_openpage();

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;
    void OnClosePopup_custom() override;
    void Update() override;

  private:
    engine::Ref<engine::Button> btn_openPage_;
    engine::Ref<engine::Text> text_timeRemain_;
};

}  // namespace qx
