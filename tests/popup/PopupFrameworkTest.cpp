/*
 * Drives popups through a real scene: a home canvas with two popups and two touch guards, plus the
 * overlay that shows the exit, error and toast messages. Tests open popups directly, raise events
 * on the shared EventHandler or feed scripted taps, then step the runtime and read back guards,
 * open popups, sounds and quit requests. Much of this state is global, so the fixture resets it
 * before and after each test. Popups must be initialised before they are opened, which the fixture
 * does for both.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "layout/ComponentRegistry.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "main/GameComponents.h"
#include "popup/DirectingManager.h"
#include "popup/PopupBase.h"
#include "popup/PopupHost.h"
#include "popup/PopupWatch.h"
#include "popup/SuperCanvas.h"
#include "popup/UIButton.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Input;
using qx::EventHandler;
using qx::SFX;

namespace {

constexpr float kFrame = 1.0f / 60;

// A home popup that counts its hooks.
class CountingPopup : public qx::Popup_Home {
  public:
    // Public so that tests can read them; the hooks that raise them are reached through the base
    // class's init, open and close calls.
    int inits = 0, opens = 0, closes = 0;

  protected:
    void InitPopup_custom() override { ++inits; }
    void OnOpenPopup_custom() override { ++opens; }
    void OnClosePopup_custom() override { ++closes; }
};

// A home screen with two popups between its guards, a button behind them,
// and the overlays of the whole run.
const char* kHost = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "HomePopupHost"}],
 "children": [
  {"name": "Btn_behind", "rect": {"anchors": "stretch"},
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Btn_press", "rect": {"anchors": "bottom-left", "size": [200, 100]},
   "components": [{"type": "Image"}, {"type": "Button"}, {"type": "UIButton"}]},
  {"name": "TouchGuard_1", "rect": {"anchors": "stretch"},
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Popup_a", "active": false, "rect": {"anchors": "stretch"},
   "components": [{"type": "CountingPopup"}],
   "children": [{"name": "Box", "rect": {"anchors": "center", "size": [800, 600]},
     "components": [{"type": "Image"}],
     "children": [{"name": "Btn_exit", "rect": {"anchors": "top-right", "size": [120, 120]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "Popup_b", "active": false, "rect": {"anchors": "stretch"},
   "components": [{"type": "CountingPopup"}]},
  {"name": "TouchGuard_2", "rect": {"anchors": "stretch"},
   "components": [{"type": "Image"}, {"type": "Button"}]}
 ]})";

// The constructor builds the whole scene and the destructor takes it down, so a test body starts
// with both popups initialised and hidden. The pointers are borrowed from the scene and are good
// only until it is cleared.
class PopupFrameworkTest : public ::testing::Test {
  protected:
    PopupFrameworkTest() {
        EventHandler::ResetForTest();
        qx::PopupWatch::ResetForTest();
        engine::Screen::SetSize(1080, 1920);
        engine::Engine::Ensure().SetBackend(&null_);
        // The root has to be set before the overlay is loaded by its resource name below.
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        qx::RegisterGameComponents();
        // The host JSON names these two types, so they must be registered before it is
        // instantiated.
        engine::ComponentRegistry::Register<qx::HomePopupHost>("HomePopupHost");
        engine::ComponentRegistry::Register<CountingPopup>("CountingPopup");
        Input::SetMultiTouchEnabled(true);
        // Subscribed before the scene is built, so sounds and quit requests are counted from the
        // start. Both lambdas hold this.
        EventHandler::Get().playSFX.Subscribe([this](SFX code) { ++sounds[code]; });
        EventHandler::Get().onQuit.Subscribe([this] { ++quits; });
        overlay = engine::SceneLoader::Instantiate("00_Common/DirectingManager", nullptr);
        canvas = engine::SceneLoader::InstantiateJson(nlohmann::json::parse(kHost), nullptr);
        host = canvas->GetComponent<qx::HomePopupHost>();
        a = Popup("Popup_a");
        b = Popup("Popup_b");
        // The first argument is the popup's id: 1 for a and 2 for b.
        a->InitPopup(1, 1);
        b->InitPopup(2, 1);
        runtime.Step(kFrame);
    }
    ~PopupFrameworkTest() override {
        // null_ is declared after runtime and so is destroyed before it; the engine must let go of
        // the pointer first.
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        qx::DirectingManager::ResetForTest();
        engine::Resources::ResetForTest();
        // The handlers subscribed in the constructor point at this fixture, so the handler is
        // reset while its counters still exist.
        EventHandler::ResetForTest();
        qx::PopupWatch::ResetForTest();
    }

    // There is no null check: the name must be a child of the canvas that carries a CountingPopup.
    CountingPopup* Popup(const char* name) {
        return canvas->FindChild(name)->GetComponent<CountingPopup>();
    }
    // Guards are numbered from 1, as in TouchGuard_1 and TouchGuard_2.
    bool Guard(int n) const { return host->touchGuard(n)->activeSelf(); }
    // The path starts at a root object, such as Canvas or DirectingManager. The parse result is
    // dereferenced unchecked, so the script has to be well formed.
    void TapObject(const std::string& path) {
        engine::InputScript script = *engine::InputScript::Parse("1 tap " + path, nullptr);
        for (int i = 0; i < 3; ++i) {
            // Input is fed ahead of the step so that the same frame can act on it.
            script.Feed();
            runtime.Step(kFrame);
        }
    }
    void TapCorner() {  // screen pixels from the top-left: clear of every box
        // Press and release fall on script frames 1 and 2, and the three rounds below leave room
        // for both.
        engine::InputScript script =
            *engine::InputScript::Parse("1 press screen 30 30\n2 release screen 30 30\n", nullptr);
        for (int i = 0; i < 3; ++i) {
            script.Feed();
            runtime.Step(kFrame);
        }
    }
    std::vector<std::string> Open() const { return qx::PopupWatch::open(); }

    engine::Runtime runtime;
    engine::NullRenderer null_;
    GameObject* overlay = nullptr;
    GameObject* canvas = nullptr;
    qx::HomePopupHost* host = nullptr;
    CountingPopup* a = nullptr;
    CountingPopup* b = nullptr;
    // Indexing a sound that was never played yields 0, so tests can compare counts without looking
    // the key up first.
    std::map<SFX, int> sounds;
    int quits = 0;
};

TEST_F(PopupFrameworkTest, GuardsStackWithThePopupsAndMultiTouchWaitsForTheLast) {
    struct Step {
        char popup;   // 'a' or 'b'
        bool open;    // open, or close
    };
    // Guards follow the number of open popups, not which ones they are. With a and b open, closing
    // a lowers guard 2 and leaves guard 1 up for b.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool guard1, guard2, multiTouch;
        std::vector<std::string> shown;
    } cases[] = {
        {"one popup", {{'a', true}}, true, false, false, {"Popup_a"}},
        {"a second popup raises the second guard", {{'a', true}, {'b', true}}, true, true, false,
         {"Popup_a", "Popup_b"}},
        {"closing the top lowers its guard only", {{'a', true}, {'b', true}, {'b', false}}, true,
         false, false, {"Popup_a"}},
        {"closing the lower one keeps multi-touch off", {{'a', true}, {'b', true}, {'a', false}},
         true, false, false, {"Popup_b"}},
        {"opening twice raises one guard", {{'a', true}, {'a', true}, {'a', false}}, false, false,
         true, {}},
        {"closing a hidden popup does nothing", {{'b', false}}, false, false, true, {}},
        {"all closed", {{'a', true}, {'b', true}, {'b', false}, {'a', false}}, false, false, true,
         {}},
    };
    for (const Case& c : cases) {
        for (const Step& s : c.steps) {
            CountingPopup* p = s.popup == 'a' ? a : b;
            s.open ? p->OpenPopup() : p->ClosePopup();
        }
        EXPECT_EQ(Guard(1), c.guard1) << c.name;
        EXPECT_EQ(Guard(2), c.guard2) << c.name;
        EXPECT_EQ(Input::multiTouchEnabled(), c.multiTouch) << c.name;
        EXPECT_EQ(Open(), c.shown) << c.name;
        // Puts popups, guards and multi-touch back by hand, so that one case cannot leak into the
        // next, even after a failed check.
        a->ClosePopup();
        b->ClosePopup();
        host->touchGuard(1)->SetActive(false);
        host->touchGuard(2)->SetActive(false);
        Input::SetMultiTouchEnabled(true);
    }
}

TEST_F(PopupFrameworkTest, InitialisingTwiceRegistersAndWiresOnce) {
    // The second call is ignored as a whole: the id stays 1 and the host still lists two popups.
    a->InitPopup(7, 3);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->id(), 1);
    EXPECT_EQ(host->popups.size(), 2u);
    a->OpenPopup();
    TapObject("Canvas/Popup_a/Box/Btn_exit");
    EXPECT_FALSE(a->isShown());
    EXPECT_EQ(a->closes, 1);  // one close handler, not two
}

TEST_F(PopupFrameworkTest, AnOpenPopupBlocksTheScreenBehindIt) {
    int clicks = 0;
    // This button fills the canvas but is its first child, so it gets a touch only where nothing
    // later in the list takes it.
    canvas->FindChild("Btn_behind")->GetComponent<engine::Button>()->onClick.Subscribe(
        [&] { ++clicks; });
    // Shows that the corner does reach the button while no popup is open; without this the later
    // blocked tap would prove nothing.
    TapCorner();
    EXPECT_EQ(clicks, 1);
    a->OpenPopup();
    TapObject("Canvas/Popup_a/Box");  // a touch on the popup itself closes nothing
    EXPECT_TRUE(a->isShown());
    // The dim behind the popup takes the touch meant for the screen and closes it.
    const int clicksBefore = sounds[SFX::ButtonClick];
    TapCorner();
    EXPECT_FALSE(a->isShown());
    EXPECT_FALSE(Guard(1));
    EXPECT_EQ(sounds[SFX::ButtonClick], clicksBefore + 1);
    TapCorner();
    // One click before the popup and one after it: neither the tap on the box nor the one on the
    // dim got through.
    EXPECT_EQ(clicks, 2);
}

TEST_F(PopupFrameworkTest, TouchGuardsDoNothingWhileATutorialRuns) {
    // The hook is static and outlives the test, so it is set back to null at the end. The checks
    // in between are EXPECTs, which do not return early and skip that.
    qx::GuardedPopupHost::tutorialRunning = [] { return true; };
    a->OpenPopup();
    // Calls the guard's handler directly, so the result depends on the tutorial check and not on
    // where a touch lands.
    host->OnClicked_touchGuard(1);
    EXPECT_TRUE(a->isShown());
    // The click sound is held back as well, not just the close.
    EXPECT_EQ(sounds[SFX::ButtonClick], 0);
    qx::GuardedPopupHost::tutorialRunning = nullptr;
}

TEST_F(PopupFrameworkTest, TheBackKeyClosesTheTopPopupThenAsksToQuit) {
    a->OpenPopup();
    b->OpenPopup();
    // The popup opened last goes first, so b closes and a stays.
    host->OnBackKey();
    EXPECT_EQ(Open(), std::vector<std::string>{"Popup_a"});
    host->OnBackKey();
    EXPECT_TRUE(Open().empty());
    // The two presses that closed popups must not have asked to quit too.
    EXPECT_EQ(quits, 0);
    // With nothing left to close, the key raises the quit event, and the overlay answers it by
    // opening its exit popup.
    host->OnBackKey();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Open(), std::vector<std::string>{"Popup_exit"});
    // Asked again, the exit popup goes away and the game goes on.
    EventHandler::Get().onQuit.Raise();
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(overlay->FindChild("TouchGuard")->activeSelf());
}

TEST_F(PopupFrameworkTest, TheErrorPopupShowsTheButtonsOfItsType) {
    // The overlay made by the fixture sets this static pointer; its texts and buttons are read
    // directly below.
    auto* directing = qx::DirectingManager::directingManager;
    ASSERT_NE(directing, nullptr);
    struct Case {
        int type;
        const char* text;
        float height;
        bool ok, retry;
    } cases[] = {
        {0, "네트워크 연결이 불안정합니다.\n점수 저장 실패", 130, true, false},
        {1, "네트워크 연결이 불안정합니다.\n다시 시도해주세요.\n점수 저장 실패", 180, true, true},
        {2, "네트워크 연결이 불안정합니다.\n다시 시도해주세요.\n점수 저장 실패", 180, false, true},
        {3, "점수 저장 실패", 180, false, false},
    };
    // The popup is not closed between cases, so each raise must overwrite what the last one left.
    // Going from type 1 to type 2, for example, has to hide the OK button again.
    for (const Case& c : cases) {
        EventHandler::Get().onNetworkError.Raise("점수 저장 실패", c.type, [] {});
        EXPECT_EQ(directing->text_error->text(), c.text) << c.type;
        EXPECT_EQ(directing->text_error->rectTransform().sizeDelta().y, c.height) << c.type;
        EXPECT_EQ(directing->btn_ok->gameObject().activeSelf(), c.ok) << c.type;
        EXPECT_EQ(directing->btn_retry->gameObject().activeSelf(), c.retry) << c.type;
        // This guard belongs to the overlay and is separate from the two guards of the home
        // canvas.
        EXPECT_TRUE(overlay->FindChild("TouchGuard")->activeSelf()) << c.type;
    }
    // The storage-full message has no button; it goes when space is found.
    EventHandler::Get().onDiskSpaceLackResolved.Raise();
    EXPECT_FALSE(directing->popup_error->activeSelf());
    EXPECT_FALSE(overlay->FindChild("TouchGuard")->activeSelf());
}

TEST_F(PopupFrameworkTest, RetryRunsItsOwnActionOnceAndCloses) {
    int first = 0, second = 0;
    EventHandler::Get().onNetworkError.Raise("", 2, [&] { ++first; });
    // Raised while the first error is still showing: the new action replaces the old one and does
    // not queue behind it.
    EventHandler::Get().onNetworkError.Raise("", 1, [&] { ++second; });
    TapObject("DirectingManager/Popup_error/Box/Btn_retry");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Open().empty());
    // A retry that fails again at once shows the popup again, with its new action.
    int third = 0;
    // The action raises a new error from inside the retry click. If the popup were closed after
    // running the action, the new message would vanish with it.
    EventHandler::Get().onNetworkError.Raise("", 2, [&] {
        ++third;
        EventHandler::Get().onNetworkError.Raise("", 2, [&] { ++third; });
    });
    TapObject("DirectingManager/Popup_error/Box/Btn_retry");
    // Only the outer action has run; the inner one waits for another click.
    EXPECT_EQ(third, 1);
    EXPECT_EQ(Open(), std::vector<std::string>{"Popup_error"});
}

TEST_F(PopupFrameworkTest, AToastRisesFadesAndGoesOnTheSteppedClock) {
    // The first argument is the parent, which is why the toast is looked up under the canvas.
    EventHandler::Get().onSet_simpleTextPop.Raise(canvas, "<#E57B77>코인이 부족합니다!</color>");
    GameObject* toast = canvas->FindChild("SimpleTxt");
    ASSERT_NE(toast, nullptr);
    auto* label = toast->GetComponentInChildren<engine::Text>();
    // The label keeps the colour tags in its text.
    EXPECT_EQ(label->text(), "<#E57B77>코인이 부족합니다!</color>");
    auto& rect = engine::RectTransform::Ensure(*toast);
    // The checks fall at frames 60, 80 and 95: risen and still opaque, then fading, then gone.
    runtime.StepFrames(60);
    EXPECT_NEAR(rect.anchoredPosition().y, 60, 2);
    EXPECT_GT(label->color.a, 0.9f);
    runtime.StepFrames(20);
    EXPECT_LT(label->color.a, 0.6f);
    runtime.StepFrames(15);
    // The toast is destroyed by now, so label and rect must not be used past this point.
    EXPECT_EQ(canvas->FindChild("SimpleTxt"), nullptr);
}

TEST_F(PopupFrameworkTest, APressAnimatesOnceButSoundsEachTime) {
    GameObject* button = canvas->FindChild("Btn_press");
    // Copied by value, since the animation changes the scale itself.
    const engine::Vec3 rest = button->transform().localScale;
    // This local b hides the fixture's popup of the same name.
    auto* b = button->GetComponent<engine::Button>();
    b->Press();
    runtime.StepFrames(5);  // inside the 0.15 s squeeze
    const float squeezed = button->transform().localScale.x;
    EXPECT_LT(squeezed, rest.x);
    // Pressed again in mid-squeeze: the sound plays a second time, but the animation must not
    // start over.
    b->Press();
    EXPECT_EQ(sounds[SFX::ButtonClick], 2);
    runtime.StepFrames(1);
    EXPECT_LT(button->transform().localScale.x, squeezed);  // the first squeeze goes on
    // Long enough for the squeeze to end, after which the scale has to be back at rest without
    // drift from the second press.
    runtime.StepFrames(40);
    EXPECT_NEAR(button->transform().localScale.x, rest.x, 1e-3);
}

TEST_F(PopupFrameworkTest, ALobbyPopupWithoutItsLobbyIsNeitherRegisteredNorOpened) {
    GameObject* o = GameObject::Create("Popup_lobby", canvas);
    // Hidden before the popup component is added, like the popups in the host JSON, which start
    // inactive.
    o->SetActive(false);
    auto* popup = o->AddComponent<qx::Popup_Lobby>();
    popup->InitPopup(3, 1);  // no place is current: no host
    // Without a host the call must do nothing, so it neither shows the popup nor raises a guard on
    // the home canvas.
    popup->OpenPopup();
    EXPECT_FALSE(popup->isShown());
    EXPECT_FALSE(Guard(1));
}

}  // namespace
