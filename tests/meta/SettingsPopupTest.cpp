// The settings popup as it is laid out: its sliding switches write the user
// record and the preferences at once and slide their knobs; the colour-blind
// block skin is a local preference only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AppReset.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/user/UserInfo.h"
#include "frame/Engine.h"
#include "layout/ComponentRegistry.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "main/GameComponents.h"
#include "meta/settings/Popup_Setting.h"
#include "meta/settings/SettingScript.h"
#include "platform/Services.h"
#include "popup/PopupHost.h"
#include "platform/fake/FakeServices.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace {

// At this step the 120 frames run below amount to two seconds.
constexpr float kFrame = 1.0f / 60;

// The popup comes from a template, so the resource root and the component names have to be set
// before this text is instantiated. Both touch guards start inactive, one on each side of the
// popup among the canvas's children.
const char* kHome = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "HomePopupHost"}],
 "children": [
  {"name": "TouchGuard_1", "rect": {"anchors": "stretch"}, "active": false,
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"template": "00_Common/Popup_setting", "name": "Popup_setting"},
  {"name": "TouchGuard_2", "rect": {"anchors": "stretch"}, "active": false,
   "components": [{"type": "Image"}, {"type": "Button"}]}]})";

class SettingsPopupTest : public ::testing::Test {
  protected:
    // Order matters here: the fakes and a current user come first because the switches write to
    // both, then the root and the registrations the scene needs, and only then the scene itself.
    // The popup is initialised before it is opened, and one frame runs so that the tests start
    // from an opened, updated popup.
    SettingsPopupTest() {
        fakes = platform::InstallFakeServices();
        qx::ResetAppForTest();
        qx::UserInfo::SetCurrent(qx::UserInfo("settings-user"));
        engine::Screen::SetSize(1080, 1920);
        engine::Engine::Ensure().SetBackend(&null);
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        qx::RegisterGameComponents();
        engine::ComponentRegistry::Register<qx::HomePopupHost>("HomePopupHost");
        canvas = engine::SceneLoader::InstantiateJson(nlohmann::json::parse(kHome), nullptr);
        popup = canvas->FindChild("Popup_setting")->GetComponent<qx::Popup_Setting>();
        popup->InitPopup(0, 1);
        popup->OpenPopup();
        runtime.Step(kFrame);
        script = canvas->FindChild("Popup_setting")->GetComponent<qx::SettingScript>();
    }
    ~SettingsPopupTest() override {
        // The backend points at the member null, so it is detached before that member is
        // destroyed. The scene is emptied next, while the resources and fake services are still in
        // place.
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        qx::ResetAppForTest();
        engine::Resources::ResetForTest();
        platform::Services::ResetForTest();
    }

    // Raises the button's event directly, without a touch passing through the scene. The tests
    // read the stored values right after it, with no frame between, so the handler has to write
    // them at once.
    void Click(const char* name) { canvas->FindChild(name)->GetComponent<engine::Button>()->onClick.Raise(); }
    // Each switch has a child of the same name "Knob", so the search starts from the switch and
    // not from the canvas.
    float Knob(const char* name) const {
        return engine::RectTransform::Of(*canvas->FindChild(name)->FindChild("Knob"))->anchoredPosition().x;
    }
    bool OnFace(const char* name) const { return canvas->FindChild(name)->FindChild("On")->activeSelf(); }

    engine::Runtime runtime;
    engine::NullRenderer null;
    platform::FakeServices fakes{};
    engine::GameObject* canvas = nullptr;
    qx::Popup_Setting* popup = nullptr;
    qx::SettingScript* script = nullptr;
};

TEST_F(SettingsPopupTest, TwoQuickTapsOnASwitchEndWhereTheyStartedAndTheKnobSlidesBack) {
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(Knob("Switch_sound"), qx::SwitchSlide::ON_X);  // on by default
    Click("Switch_sound");
    EXPECT_EQ(fakes.preferences->values["sound"], 0);
    EXPECT_EQ(qx::UserInfo::userInfo->userSetting["sound"], 0);
    EXPECT_FALSE(OnFace("Switch_sound"));
    // The face has already changed with the tap, but the knob needs frames: after one it must lie
    // strictly between its two rest positions. The second tap therefore lands in the middle of a
    // slide and has to turn it round.
    runtime.Step(kFrame);
    const float between = Knob("Switch_sound");
    EXPECT_LT(between, qx::SwitchSlide::ON_X);  // on its way off
    EXPECT_GT(between, qx::SwitchSlide::OFF_X);

    Click("Switch_sound");
    EXPECT_EQ(fakes.preferences->values["sound"], 1);
    EXPECT_EQ(qx::UserInfo::userInfo->userSetting["sound"], 1);
    EXPECT_TRUE(OnFace("Switch_sound"));
    // Two seconds is ample for the slide to finish. The comparison is exact, so the knob must come
    // to rest on ON_X itself and not merely near it, with moving back at 0.
    runtime.StepFrames(120);
    EXPECT_EQ(Knob("Switch_sound"), qx::SwitchSlide::ON_X);
    EXPECT_EQ(script->slide("sound").moving, 0);
    // The other switches did not move.
    EXPECT_EQ(Knob("Switch_music"), qx::SwitchSlide::ON_X);
    EXPECT_EQ(fakes.preferences->values["music"], 1);
}

TEST_F(SettingsPopupTest, TheColourBlindSkinIsALocalPreferenceShownAgainOnTheNextOpening) {
    EXPECT_EQ(canvas->FindChild("Switch_colorBlind")->parent()->FindComponent<engine::Text>("Text_label")->text(),
              "색각 보정 블록");
    EXPECT_EQ(Knob("Switch_colorBlind"), qx::SwitchSlide::OFF_X);  // off by default
    Click("Switch_colorBlind");
    EXPECT_EQ(fakes.preferences->values[qx::SettingScript::COLOR_BLIND_KEY], 1);
    EXPECT_GT(fakes.preferences->saveCount, 0);
    // Uses count because reading the key with a subscript would add it to the map.
    EXPECT_EQ(qx::UserInfo::userInfo->userSetting.count(qx::SettingScript::COLOR_BLIND_KEY), 0u);

    // Closing and reopening makes the popup show the stored choice afresh: with a single frame run
    // after opening, the knob already stands exactly at ON_X.
    popup->ClosePopup();
    runtime.Step(kFrame);
    popup->OpenPopup();
    runtime.Step(kFrame);
    EXPECT_EQ(Knob("Switch_colorBlind"), qx::SwitchSlide::ON_X);
    EXPECT_TRUE(OnFace("Switch_colorBlind"));
    EXPECT_EQ(canvas->FindComponent<engine::Text>("Popup_setting/Box/Text_version")->text(),
              "ver " + platform::Services::app().Version());
}

}  // namespace
