#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class InputField;
}

namespace qx {

class Popup_Cloud_1;
class Popup_Cloud_3;
class PopupBase;

// The home's cloud account: linking the game to a new id and password,
// restoring an account on this device, and the linked-account popup. Every
// id and password is checked against the account rule before it is sent, and
// success is shown only once the server confirmed it.
class HomeCloud : public engine::Component {
  public:
    static constexpr int ID_CLOUD_1 = 21;
    static constexpr int ID_CLOUD_2 = 22;
    static constexpr int ID_CLOUD_3 = 23;
    // Set by a restore just before the home loads again; the new home greets it.
    static inline bool restoredJustNow = false;

    engine::Ref<Popup_Cloud_1> cloudPop_1;
    engine::Ref<Popup_Cloud_3> cloudPop_3;
    engine::Ref<engine::InputField> cloud1_ID, cloud1_PW, cloud3_ID, cloud3_PW;
    engine::Ref<PopupBase> connecting;
    bool cloudConnected = false;
    bool newIdOk = false;

    void f_cloudPop();
    void f_IDchanged();
    void f_check();
    void f_connect();
    void f_cloud3Pop();
    void f_connect3();
    void f_cloudSuccess();
    void f_cloudExit1();
    void f_cloudExit3();

    void ShowMessage(const std::string& text);

  protected:
    void Start() override;

  private:
    engine::Routine CheckID(std::string id);
    engine::Routine Link(std::string id, std::string pw);
    engine::Routine Restore(std::string id, std::string pw);
    void SetBusy(bool busy);
    bool busy_ = false;
};

}  // namespace qx
