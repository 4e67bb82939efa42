#pragma once

#include "core/Object.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace qx {

// The cloud account popups of the home, over the settings popup.
class Popup_Cloud_1 : public Popup_Home {};  // link a new account
class Popup_Cloud_3 : public Popup_Home {};  // restore an account on this device

// The linked-account popup, made from its template each time: the linked id
// and a password change that is confirmed only when the server took it.
class Popup_Cloud_2 : public Popup_Home {};

class Cloud2PopScript : public engine::Component {
  public:
    static constexpr const char* TEMPLATE = "00_Common/Popup_cloud2";

    engine::Ref<engine::Text> ID;
    engine::Ref<engine::GameObject> PW;  // the new password row
    engine::Ref<engine::GameObject> change;
    engine::Ref<engine::GameObject> change2;
    engine::Ref<engine::InputField> PW2;

    void SetId(const std::string& cloudId);
    void f_setPwChange();
    void f_changePw();
    void f_exit();

  protected:
    void Awake() override;

  private:
    engine::Routine ChangePassword(std::string pw);
    bool sending_ = false;
};

}  // namespace qx
