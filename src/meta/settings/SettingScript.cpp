/*
 * Keeps the settings switches in step with the stored values. Awake binds each key to its object,
 * knob and click; OnEnable places the knobs at rest from storage; a tap goes through Flip, which
 * saves first and then starts a slide that Update carries on in fixed steps. The stored value is
 * what counts, and the public flags and userSetting follow it.
 */
#include "meta/settings/SettingScript.h"

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/LocalDataHandler.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "platform/App.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// Any key other than the first three is taken as the colour-blind switch.
const char* ObjectName(const std::string& key) {
    if (key == "sound") return "Switch_sound";
    if (key == "music") return "Switch_music";
    if (key == "alarm") return "Switch_alarm";
    return "Switch_colorBlind";
}

// Without a user or an entry the sound, music and alarm count as on, while the colour-blind skin
// counts as off. Its number is also reduced to 0 or 1; the user's values are returned as stored.
int StoredSetting(const std::string& key) {
    if (key == SettingScript::COLOR_BLIND_KEY)
        return platform::Services::preferences().GetInt(key, 0) != 0 ? 1 : 0;
    const UserInfo* user = UserInfo::userInfo.get();
    if (!user) return 1;
    auto found = user->userSetting.find(key);
    return found == user->userSetting.end() ? 1 : found->second;
}

}  // namespace

void SettingScript::Awake() {
    version = platform::Services::app().Version();
    LocalDataHandler::LoadSettingCache(userSetting);
    // Indexing the map creates a missing key with 0, which reads as off, so the cache has to be
    // loaded before these lines.
    soundOn = userSetting["sound"] == 1;
    musicOn = userSetting["music"] == 1;
    alarmOn = userSetting["alarm"] == 1;
    colorBlindOn = StoredSetting(COLOR_BLIND_KEY) == 1;
    // The order here fixes which slot of switches_ belongs to which key, and sound must stay first
    // for the fallback in slide().
    const char* keys[] = {"sound", "music", "alarm", COLOR_BLIND_KEY};
    for (size_t i = 0; i < switches_.size(); ++i) {
        Switch& s = switches_[i];
        // Set before the object is looked up, so Find and OnEnable still work for a switch the
        // layout lacks.
        s.key = keys[i];
        s.object = gameObject().FindChild(ObjectName(s.key));
        if (!s.object) continue;
        if (auto* knob = s.object->FindChild("Knob")) s.knob = engine::RectTransform::Of(*knob);
        if (auto* button = s.object->GetComponent<engine::Button>()) {
            const std::string key = s.key;
            button->onClick.Subscribe(*this, [this, key] {
                if (key == "sound") f_soundOnOff();
                else if (key == "music") f_musicOnOff();
                else if (key == "alarm") f_alarmOnOff();
                else f_colorBlindOnOff();
            });
        }
    }
}

void SettingScript::OnEnable() {
    for (Switch& s : switches_) {
        const bool on = StoredSetting(s.key) == 1;
        // Place also stops a slide that was cut short when the popup closed, so the knob opens at
        // rest.
        s.slide.Place(on);
        Show(s, on);
        Draw(s);
    }
    if (auto* text = gameObject().FindComponent<engine::Text>("Text_version"))
        text->SetText("ver " + version);
}

SettingScript::Switch* SettingScript::Find(const std::string& key) {
    for (Switch& s : switches_)
        if (s.key == key) return &s;
    return nullptr;
}

// An unknown key yields the sound switch, so the returned reference is always valid.
const SwitchSlide& SettingScript::slide(const std::string& key) const {
    for (const Switch& s : switches_)
        if (s.key == key) return s.slide;
    return switches_[0].slide;
}

bool SettingScript::Flip(const std::string& key) {
    // Relies on stored values of 0 and 1: 1 becomes 0, and 0 becomes 1.
    const int value = 1 - StoredSetting(key);
    userSetting[key] = value;
    if (key == COLOR_BLIND_KEY)
        LocalDataHandler::SaveSettingCache(key, value);
    else
        UserInfoHandler::SaveUserSetting(key, value);
    if (Switch* s = Find(key)) {
        s->slide.SlideTo(value == 1);
        Show(*s, value == 1);
    }
    EventHandler::Get().playSFX.Raise(SFX::ButtonClick);
    return value == 1;
}

void SettingScript::f_soundOnOff() { soundOn = Flip("sound"); }

void SettingScript::f_musicOnOff() {
    musicOn = Flip("music");
    // Raised after Flip has saved, so listeners that read the setting find the new value.
    EventHandler::Get().onChange_bgmSetting.Raise();
}

void SettingScript::f_alarmOnOff() { alarmOn = Flip("alarm"); }

void SettingScript::f_colorBlindOnOff() { colorBlindOn = Flip(COLOR_BLIND_KEY); }

// The green face shows while the switch is on.
void SettingScript::Show(Switch& s, bool on) {
    if (!s.object) return;
    if (auto* face = s.object->FindChild("On")) face->SetActive(on);
}

// Only x follows the slide; y keeps what the layout gave it.
void SettingScript::Draw(Switch& s) {
    if (!s.knob) return;
    const engine::Vec2 at = s.knob->anchoredPosition();
    s.knob->SetAnchoredPosition({s.slide.x, at.y});
}

// Frame time is collected and spent in steps of 0.02 s, so the slide runs equally fast at any
// frame rate. A frame of 0.05 s makes two steps and leaves about 0.01 s for the next. Switching on
// moves x from -5 to 16, then to 32.8.
void SettingScript::Update() {
    stepTime_ += engine::Runtime::Current().time().deltaTime();
    while (stepTime_ >= SwitchSlide::STEP_SECONDS) {
        stepTime_ -= SwitchSlide::STEP_SECONDS;
        // Draw follows Step even when that step ends the slide, so the exact resting place is
        // drawn too.
        for (Switch& s : switches_)
            if (s.slide.moving != 0) s.slide.Step(), Draw(s);
    }
}

}  // namespace qx
