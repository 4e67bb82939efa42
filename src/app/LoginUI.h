#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace qx {

// The login screen that restores a cloud account's progress on this device:
// the fields "ID" and "PW", the login button "Btn_login", the button
// "Btn_home" to the home screen, and the busy cover "connecting". Every
// outcome is told to the player as a short message over the screen.
class LoginUI : public engine::Component {
  public:
    engine::Ref<engine::InputField> ID;
    engine::Ref<engine::InputField> PW;
    engine::Ref<engine::GameObject> connecting;

    void tryLogin();
    void LoadHomeScene();

  protected:
    void Awake() override;

  private:
    void ShowMessage(const std::string& text);
};

}  // namespace qx
