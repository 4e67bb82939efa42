#pragma once

#include <array>
#include <map>
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "meta/settings/SwitchSlide.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace qx {

// The switches of the settings popup: sound, music, notifications (kept in the
// user record and the preferences) and the colour-blind block skin (a local
// preference only). Each tap flips the value at once and slides its knob.
class SettingScript : public engine::Component {
  public:
    static constexpr const char* COLOR_BLIND_KEY = "colorBlindSkin";

    bool soundOn = true;
    bool musicOn = true;
    bool alarmOn = true;
    bool colorBlindOn = false;
    std::map<std::string, int> userSetting;
    std::string version;

    void f_soundOnOff();
    void f_musicOnOff();
    void f_alarmOnOff();
    void f_colorBlindOnOff();

    // The knob of a switch ("Switch_sound", ...), for tests and the layout.
    const SwitchSlide& slide(const std::string& key) const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    struct Switch {
        std::string key;  // "sound", "music", "alarm", "colorBlindSkin"
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::RectTransform> knob;
        SwitchSlide slide;
    };
    Switch* Find(const std::string& key);
    bool Flip(const std::string& key);  // the new value, saved
    void Show(Switch& s, bool on);
    void Draw(Switch& s);

    std::array<Switch, 4> switches_;
    float stepTime_ = 0;
};

}  // namespace qx
