#pragma once

#include "core/Object.h"
#include "popup/PopupBase.h"

namespace engine {
class GameObject;
}

namespace qx {

class HelpScript;
class SettingScript;

// The settings popup of the lobby and the home, one template for both: the
// switches, saving the game to the server by hand, the version and the help
// tour. On the home it also opens the cloud account popups.
class Popup_Setting : public Popup_Lobby {
  public:
    static constexpr const char* TEMPLATE = "00_Common/Popup_setting";
    static constexpr const char* SAVED = "데이터가 성공적으로 저장되었습니다.";

    engine::Ref<SettingScript> settingScript;
    engine::Ref<HelpScript> help;

    void SaveData();
    void f_helpPop();
    void f_helpExit();
    void OnSuccess_saveUserData();
    void f_instagram();

  protected:
    PopupHost* FindHost() override;
    void InitPopup_custom() override;
};

}  // namespace qx
