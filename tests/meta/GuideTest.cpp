// The one-time guides on a stepped clock: each shows in order, once per
// account, and gives the screen back as it found it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UserTestFixture.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "frame/Engine.h"
#include "input/InputScript.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "main/GameComponents.h"
#include "meta/guide/Guide.h"
#include "render/Screen.h"
#include "render/null/NullRenderer.h"
#include "ui/Selectable.h"

namespace qx::testing {
namespace {

// Plays the guides by raising their step events over a small screen, with the overlay loaded from
// its asset. Each step is judged by the panels shown, the buttons left usable and the bits set in
// the record's guideClear. That field carries the progress, so a test can jump to any point by
// writing it. Guide also keeps static state, which has to be reset between tests and whenever a
// test imitates a new run.
constexpr float kFrame = 1.0f / 60;

// A screen with the guides' controls; "Btn_off" starts switched off.
const char* kScreen = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Bottom", "rect": {"anchors": "bottom-stretch", "size": [0, 300]}, "children": [
    {"name": "Btn_store", "rect": {"anchors": "left", "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Btn_place", "rect": {"anchors": "right", "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Btn_other", "rect": {"anchors": "center", "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Btn_off", "rect": {"anchors": "top", "size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]}]},
  {"name": "ticketCnt", "rect": {"anchors": "top-right", "size": [300, 100]},
   "components": [{"type": "Image"}]}]})";

class GuideTest : public UserTest {
  protected:
    // The screen is built before the overlay so that the controls a guide looks for are already
    // there. Both need the component types registered first.
    GuideTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Engine::Ensure().SetBackend(&null_);
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        RegisterGameComponents();
        EventHandler::Get().closeEveryPopup.Subscribe([this] { ++popupsClosed; });
        screen = engine::SceneLoader::InstantiateJson(nlohmann::json::parse(kScreen), nullptr);
        overlay = engine::SceneLoader::Instantiate("00_Common/Guide", nullptr);
        runtime.Step(kFrame);
    }
    // The scene is cleared while the runtime member is still alive, and Guide's static state goes
    // afterwards, once its overlay is gone.
    ~GuideTest() override {
        engine::Engine::Ensure().SetBackend(nullptr);
        runtime.scene().Clear();
        Guide::ResetForTest();
        engine::Resources::ResetForTest();
    }

    // Reads the button's own switch, which is what a guide turns off to block the rest of the
    // screen.
    bool Usable(const char* name) {
        return screen->Find(std::string("Bottom/") + name)->GetComponent<engine::Button>()->interactable;
    }
    bool Shown(const char* part) { return overlay->FindChild(part)->activeSelf(); }
    // The path begins with the name of a root object, "Guide" or "Canvas". Input is fed before
    // each step so that the frame about to run can see it, and three frames give the tap room to
    // play out.
    void Tap(const std::string& path) {
        engine::InputScript script = *engine::InputScript::Parse("1 tap " + path, nullptr);
        for (int i = 0; i < 3; ++i) {
            script.Feed();
            runtime.Step(kFrame);
        }
    }
    void Ticket(int step) { EventHandler::Get().onGuide_ticket.Raise(step); }
    void NextPlace(int step) { EventHandler::Get().onGuide_nextPlace.Raise(step); }

    engine::Runtime runtime;
    engine::NullRenderer null_;
    engine::GameObject* screen = nullptr;
    engine::GameObject* overlay = nullptr;
    int popupsClosed = 0;
};

// The first step is recorded as soon as it shows, not when the guide ends. That is why raising
// step 0 again changes nothing and the popups are closed just once.
TEST_F(GuideTest, TheTicketGuidePointsAtTheStoreThenTheCoinsAndEndsOnATap) {
    Ticket(0);
    EXPECT_TRUE(Shown("Mask") && Shown("YellowPanel") && Shown("Explanation"));
    EXPECT_TRUE(Usable("Btn_store"));
    EXPECT_FALSE(Usable("Btn_other"));
    EXPECT_EQ(popupsClosed, 1);
    EXPECT_EQ(user().guideClear, Guide::TICKET_ENTER);
    EXPECT_TRUE(Guide::IsActive);

    Ticket(0);  // coins again: the first step does not come back
    EXPECT_EQ(popupsClosed, 1);

    Ticket(1);  // the store has opened
    EXPECT_TRUE(Shown("TransparentPanel"));
    EXPECT_FALSE(Usable("Btn_store"));
    Tap("Guide/TransparentPanel");
    // Joined with "or" under EXPECT_FALSE, so a single panel left on the screen fails the test.
    EXPECT_FALSE(Shown("Mask") || Shown("YellowPanel") || Shown("Explanation") ||
                 Shown("TransparentPanel"));
    EXPECT_EQ(user().guideClear, Guide::TICKET_ENTER | Guide::TICKET_EXIT);
    EXPECT_FALSE(Guide::IsActive);
    EXPECT_TRUE(Usable("Btn_store") && Usable("Btn_other"));
    EXPECT_FALSE(Usable("Btn_off"));  // what was off before stays off
}

// Raised too early, the guide neither shows nor marks the record, so it is still available once
// both ticket bits are set.
TEST_F(GuideTest, TheNextPlaceGuideWaitsForTheTicketGuideAndEndsOnThePlaceButton) {
    NextPlace(0);
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_EQ(user().guideClear, 0);

    // Writes the two bits directly instead of playing the ticket guide through.
    user().guideClear = Guide::TICKET_ENTER | Guide::TICKET_EXIT;
    NextPlace(0);
    EXPECT_TRUE(Shown("Mask"));
    EXPECT_TRUE(Usable("Btn_place"));
    EXPECT_FALSE(Usable("Btn_store"));
    // Taps the button of the screen itself, not a panel of the overlay: the place button is what
    // ends this guide.
    Tap("Canvas/Bottom/Btn_place");
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_EQ(user().guideClear, 240);
}

// A hidden store button gives the first step nothing to point at. Recording the step anyway would
// lose it for good, as a recorded step does not show again.
TEST_F(GuideTest, AStepWhoseControlIsMissingWaitsAndFinishedGuidesStayFinished) {
    screen->Find("Bottom/Btn_store")->SetActive(false);
    Ticket(0);
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_EQ(user().guideClear, 0);  // not begun, so it can begin later
    screen->Find("Bottom/Btn_store")->SetActive(true);
    Ticket(0);
    EXPECT_EQ(user().guideClear, Guide::TICKET_ENTER);

    // A finished guide, in a fresh run with the same record, shows nothing.
    user().guideClear = 240;
    // The old overlay gets a frame to go away before the static state is reset and a new one is
    // built. After that, only the 240 in the record can be what holds the guides back.
    engine::GameObject::Destroy(overlay);
    runtime.Step(kFrame);
    Guide::ResetForTest();
    overlay = engine::SceneLoader::Instantiate("00_Common/Guide", nullptr);
    runtime.Step(kFrame);
    Ticket(0);
    NextPlace(0);
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_EQ(user().guideClear, 240);
}

}  // namespace
}  // namespace qx::testing
