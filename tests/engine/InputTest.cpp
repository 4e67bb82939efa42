/*
 * Checks player input from two sides: scripted steps read from text, and pointer events queued
 * directly. Script tests parse the text, then feed the script and step the runtime once per frame,
 * so each step must show its effect through the UI, the key and text queries, or the pause event.
 * Pointer tests queue presses, moves and releases, which are read back only after a step, as
 * touches or as calls on world objects with colliders. In both, the event goes in before the step
 * that handles it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "UiFixture.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "layout/SceneManager.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"
#include "ui/Selectable.h"

using namespace engine;
using engine_test::TempAssets;
using engine_test::UiFixture;

namespace {

// Each bad script must give exactly one message, and the number in it counts lines of the text,
// not frames: the second case fails on its second line because "x" is no frame number. Trailing
// blanks do not count as an argument, so "5 tap   " is refused like a tap with nothing after it.
TEST(InputScriptTest, RejectsMalformedLinesByNumber) {
    struct Case {
        const char* script;
        const char* error;  // empty: valid
    } cases[] = {
        {"# only a comment\n\n10 tap Canvas/Btn_ok\n", ""},
        {"1 press canvas 540 960\n2 move screen 10 20 3\n3 release canvas 0 0\n4 key escape\n5 "
         "text 안녕\n6 pause\n",
         ""},
        {"0 tap Canvas", "line 1: expected a frame number from 1"},
        {"5 tap Canvas\nx press canvas 1 1", "line 2: expected a frame number from 1"},
        {"5 press world 1 1", "line 1: expected canvas or screen"},
        {"5 press canvas 1", "line 1: expected x and y"},
        {"5 key f13", "line 1: unknown key"},
        {"5 compose 하\n6 compose\n7 paste QX-1\n8 key left\n9 key select-all\n", ""},
        {"5 jump", "line 1: unknown action \"jump\""},
        {"5 tap   ", "line 1: expected an object path"},
        {"3 wait Popup_error\n4 wait-scene 01_LobbyScene\n", ""},
        {"3 wait", "line 1: expected an object path"},
        {"3 wait-gone Popup_connecting\n", ""},
        {"3 wait-gone ", "line 1: expected an object path"},
        {"3 load-scene 05_StoreScene\n", ""},
        {"3 load-scene ", "line 1: expected a scene name"},
        {"3 wait-scene  ", "line 1: expected a scene name"},
        {"3 mark at-retry\n", ""},
        {"3 mark ", "line 1: expected a name"},
    };
    // An empty expected error doubles as the success flag: Parse must return a script exactly when
    // it leaves the error empty.
    for (const auto& c : cases) {
        std::string error;
        const auto script = InputScript::Parse(c.script, &error);
        EXPECT_EQ(script.has_value(), std::string(c.error).empty()) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
    // The error pointer may be null when the caller does not want the message.
    EXPECT_EQ(InputScript::Parse("3 tap A\n9 key back\n", nullptr)->lastFrame(), 9);
    // The argument runs to the end of the line, so text keeps its inner space.
    EXPECT_EQ(InputScript::Parse("5 text 안녕 하세요", nullptr)->steps()[0].argument,
              "안녕 하세요");
}

// The popup starts inactive and its guard stretches over the whole canvas. Btn_exit comes after
// the guard among the children and still gets its taps. Its ".." target is resolved from the
// button itself, so it switches off the popup that holds it.
const char* kPopupScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "rect": {}, "children": [
    {"name": "Btn_open", "rect": {"anchors": "bottom-left", "pivot": [0, 0], "size": [300, 150]},
     "components": [{"type": "Image"}, {"type": "Button",
                     "onClick": [{"target": "/Popup_setting", "call": "SetActive", "value": true}]}]},
    {"name": "Popup_setting", "active": false, "rect": {"anchors": "stretch"}, "children": [
      {"name": "TouchGuard", "rect": {"anchors": "stretch"}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Btn_exit", "rect": {"size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Button",
                       "onClick": [{"target": "..", "call": "SetActive", "value": false}]}]}
    ]}
  ]}]})";

class ScriptedSceneTest : public ::testing::Test {
  protected:
    ScriptedSceneTest() {
        Screen::SetSize(540, 960);
        assets.Scene("Popups", kPopupScene);
        EXPECT_TRUE(SceneManager::LoadSceneNow("Popups"));
    }
    // The hook is static and outlives the test, while a test's lambda captures a local vector by
    // reference; clearing it keeps a later script from calling into a dead one.
    ~ScriptedSceneTest() override { InputScript::marked = nullptr; }
    // Every call parses a fresh script, so its frame numbers start again at 1 however long the
    // runtime has already run. The frames argument must reach past the last step, or that step is
    // never fed. A failed parse ends only this helper, not the calling test.
    void Play(const std::string& text, long long frames) {
        std::string error;
        auto script = InputScript::Parse(text, &error);
        ASSERT_TRUE(script) << error;
        for (long long f = 1; f <= frames; ++f) {
            script->Feed();
            runtime.Step(1.0f / 60);
        }
    }
    // Looked up by full path, which finds the popup even while it is inactive.
    GameObject* Popup() { return runtime.scene().Find("Canvas/Popup_setting"); }

    Runtime runtime;
    TempAssets assets;
};

TEST_F(ScriptedSceneTest, TapsOnObjectPathsClickThroughTheWholeInputPath) {
    Play("2 tap Canvas/Btn_open\n", 4);
    EXPECT_TRUE(Popup()->activeSelf());
    // Behind the guard the open button no longer reacts; the close button does.
    Play("2 press canvas 100 1850\n3 release canvas 100 1850\n", 4);
    EXPECT_TRUE(Popup()->activeSelf());
    Play("2 tap Canvas/Popup_setting/Btn_exit\n", 4);
    EXPECT_FALSE(Popup()->activeSelf());
}

TEST_F(ScriptedSceneTest, CanvasAndScreenCoordinatesMeetOnTheSamePoint) {
    // The open button covers canvas x 0..300, y 1770..1920 from the top; the
    // screen is half the canvas size.
    Play("1 press screen 75 940\n2 release screen 75 940\n", 3);
    EXPECT_TRUE(Popup()->activeSelf());
    // Closed by hand so that the second press has to open it again. With a scale of one half,
    // screen (75, 940) is canvas (150, 1880), and canvas (150, 1900) is screen (75, 950); both lie
    // on the button.
    Popup()->SetActive(false);
    Play("1 press canvas 150 1900\n2 release canvas 150 1900\n", 3);
    EXPECT_TRUE(Popup()->activeSelf());
}

TEST_F(ScriptedSceneTest, KeysTextAndPauseReachTheFrameTheyAreDueIn) {
    std::vector<std::string> seen;
    Input::Get().onApplicationPause.Subscribe(
        [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    std::string error;
    auto script = InputScript::Parse("2 key escape\n3 text 닉네임\n4 pause\n5 resume\n", &error);
    for (long long f = 1; f <= 5; ++f) {
        script->Feed();
        runtime.Step(1.0f / 60);
        // Read after the step, since key and text state last for one frame: a key still reported
        // down in frame 3 would add "escape@3" to the list.
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("escape@" + std::to_string(f));
        if (!Input::inputString().empty()) seen.push_back(Input::inputString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"escape@2", "닉네임", "pause", "resume"}));
}

TEST_F(ScriptedSceneTest, AWaitHoldsTheScriptClockUntilTheObjectShows) {
    std::vector<std::string> marks;
    InputScript::marked = [&](const std::string& name) { marks.push_back(name); };
    // Steps sharing a frame number run in the order written, so the mark cannot overtake the wait
    // above it.
    auto script = InputScript::Parse("1 wait Popup_setting\n1 mark shown\n3 tap Btn_exit\n", nullptr);
    for (int f = 0; f < 10; ++f) {
        script->Feed();
        runtime.Step(1.0f / 60);
    }
    // Ten feeds have passed, well beyond the tap's frame 3, yet the script's own clock has not
    // moved past the wait.
    EXPECT_TRUE(script->waitingOn());
    EXPECT_FALSE(script->done());
    EXPECT_TRUE(marks.empty());  // a mark after a wait waits with it
    Popup()->SetActive(true);  // met at the next feed; the tap comes two frames later
    for (int f = 0; f < 2; ++f) {
        script->Feed();
        runtime.Step(1.0f / 60);
    }
    EXPECT_EQ(marks, std::vector<std::string>{"shown"});
    // These two feeds were script frames 1 and 2, so the tap at 3 is still to come.
    EXPECT_TRUE(Popup()->activeSelf());
    for (int f = 0; f < 2; ++f) {
        script->Feed();
        runtime.Step(1.0f / 60);
    }
    EXPECT_FALSE(Popup()->activeSelf());  // the bare name found the popup's close button
    EXPECT_TRUE(script->done());
}

TEST_F(ScriptedSceneTest, AWaitForAnObjectToGoHoldsWhileItIsShown) {
    Popup()->SetActive(true);
    auto script = InputScript::Parse("1 wait-gone Popup_setting\n", nullptr);
    for (int f = 0; f < 5; ++f) {
        script->Feed();
        runtime.Step(1.0f / 60);
    }
    EXPECT_TRUE(script->waitingOn());
    Popup()->SetActive(false);
    // No step is needed here: the feed itself looks for the object and finishes the script.
    script->Feed();
    EXPECT_TRUE(script->done());
}

class PointerTest : public UiFixture {
  protected:
    // At the canvas reference size the scale is 1, so canvas points equal screen pixels and can be
    // compared with mousePosition directly. Here y runs up from the bottom, unlike the script's
    // canvas points, which count from the top.
    PointerTest() : UiFixture(1080, 1920) {}
};

TEST_F(PointerTest, TouchesCountEveryHeldPointerUnlessMultiTouchIsOff) {
    Press({100, 100}, 1);
    Press({500, 500}, 2);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Release({100, 100}, 1);
    Release({500, 500}, 2);
    // Two steps, because a released touch is still listed with phase Ended in the frame of its
    // release and is gone in the next.
    runtime.StepFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetMultiTouchEnabled(false);
    Press({100, 100}, 1);
    Press({500, 500}, 2);  // ignored while the first is held
    runtime.Step(1.0f / 60);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Move({150, 120}, 1);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), (Vec2{150, 120}));
    Release({150, 120}, 1);
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// A piece that floats with the pointer and a board cell that notices it.
struct Piece final : Component, IMouseHandler {
    // Not owned; the test must set it after adding the component and before any callback runs.
    std::vector<std::string>* log;
    void OnMouseDown() override { log->push_back("down"); }
    void OnMouseDrag() override {
        log->push_back("drag");
        const Vec2 p = Input::mousePosition();
        // The z of 10 is the distance from the camera, which stands at z -10, so the piece stays
        // on the plane z 0. With the pointer at y 1160, the lifted point is 1360, which is (1360 -
        // 960) / 100 = 4 units up, the height of the cell.
        transform().SetPosition(Camera::main()->ScreenToWorldPoint({p.x, p.y + 200, 10}));
    }
    void OnMouseUp() override { log->push_back("up"); }
};

// The callbacks receive the other collider, so the log names the object that came or went, not the
// cell.
struct Cell final : Component, ITriggerHandler {
    std::vector<std::string>* log;
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        log->push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        log->push_back("exit " + other.gameObject().name());
    }
};

TEST_F(PointerTest, WorldPressesDragEveryFrameAndTriggerAreasReportOverlaps) {
    std::vector<std::string> log;
    GameObject* cam = GameObject::Create("Main Camera");
    // The size is half the visible height: 19.2 units over 1920 pixels.
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 pixels per unit on 1920
    cam->transform().localPosition = {0, 0, -10};
    GameObject* piece = GameObject::Create("Piece");
    piece->AddComponent<BoxCollider2D>()->size = {1, 1};
    piece->AddComponent<Piece>()->log = &log;
    GameObject* cell = GameObject::Create("Cell");
    cell->transform().localPosition = {0, 4, 0};
    cell->AddComponent<BoxCollider2D>()->size = {1, 1};
    cell->AddComponent<Cell>()->log = &log;
    // Nothing is logged yet: the piece spans y -0.5 to 0.5 and the cell 3.5 to 4.5.
    runtime.Step(1.0f / 60);

    const Vec2 centre{540, 960};  // the piece, at the world origin
    Press(centre);
    runtime.Step(1.0f / 60);
    Move({540, 1160});  // 2 units up; the piece floats 2 more: onto the cell
    // The first step drags the piece onto the cell and reports the entry; the second drags again
    // without moving it, and a lasting overlap is not reported twice.
    runtime.StepFrames(2);
    Release({540, 1160});
    runtime.Step(1.0f / 60);
    // The piece is still on the cell, so the exit comes from switching it off rather than from a
    // move.
    piece->SetActive(false);
    runtime.Step(1.0f / 60);
    // The press frame gives only "down" and the release frame only "up"; the two drags belong to
    // the two steps between.
    EXPECT_EQ(
        log, (std::vector<std::string>{"down", "drag", "enter Piece", "drag", "up", "exit Piece"}));
}

}  // namespace
