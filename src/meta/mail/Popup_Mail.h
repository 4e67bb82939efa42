#pragma once

#include <vector>

#include "core/Math.h"
#include "core/Object.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qx {

class MailContentScript;

// The mail box: one row per mail the server sent, rebuilt at every opening,
// and "Btn_receiveAll" while some mail can still be received.
class Popup_Mail : public Popup_Lobby {
  public:
    static constexpr const char* kRowTemplate = "02_Home/MailContent";

    std::vector<engine::Ref<MailContentScript>> mails;

    void ResetMailContents();
    void SetReceiveAllBtn();
    void OnReceiveMail();
    engine::Routine ReceiveAll();
    void OnTouchContents(engine::Vec2 v);

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;

  private:
    engine::Ref<engine::GameObject> content_;
    engine::Ref<engine::GameObject> gradation_top_;
    engine::Ref<engine::Button> btn_receiveAll_;
};

}  // namespace qx
