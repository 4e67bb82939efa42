/*
 * Checks which UI object a pointer reaches and whether a button then acts on it. Two overlapping
 * buttons and a hidden guard over the whole canvas are laid out by the fixture, and the click
 * handlers add the button's name to a shared list. TopAt queries the raycast directly, while Tap,
 * Press, Move and Release send pointer input. Positions are given in canvas units and converted to
 * the smaller screen before the raycast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Selectable.h"

using namespace engine;
using engine_test::UiFixture;

namespace {

// Two overlapping buttons and a guard that can be shown over both.
class RaycastTest : public UiFixture {
  protected:
    // The order of creation sets the stacking, with the guard last and so on top. Back covers 300
    // to 700 on both axes and Front 400 to 800, so (650, 650) lies on both and (350, 350) on Back
    // alone.
    RaycastTest() : UiFixture(540, 960) {
        back = MakeButton("Back", {500, 500}, {400, 400});
        front = MakeButton("Front", {600, 600}, {400, 400});
        guard = MakeRect("TouchGuard", nullptr, {540, 960}, {1080, 1920});
        guard->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
        guard->SetActive(false);
    }

    // The image is the graphic that the raycast hits. The handler copies the name, since the
    // argument may be gone by the time of a click, and keeps a pointer to the fixture.
    GameObject* MakeButton(const std::string& name, Vec2 centre, Vec2 size) {
        GameObject* o = MakeRect(name, nullptr, centre, size);
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return o;
    }

    // Each call advances the runtime by one frame, so changes to order or active state made just
    // before it are taken into account.
    GameObject* TopAt(Vec2 canvasPoint) {
        runtime.Step(1.0f / 60);  // layout
        return UiSystem::Get().RaycastTop(ToScreen(canvasPoint));
    }

    GameObject *back, *front, *guard;
    std::vector<std::string> clicks;
};

TEST_F(RaycastTest, TheLaterSiblingIsOnTop) {
    EXPECT_EQ(TopAt({650, 650}), front);
    EXPECT_EQ(TopAt({350, 350}), back);
    EXPECT_EQ(TopAt({1000, 1800}), nullptr);
    // Index 0 moves Front behind its siblings, so the same point now gives Back.
    front->SetSiblingIndex(0);
    EXPECT_EQ(TopAt({650, 650}), back);
}

TEST_F(RaycastTest, ClicksGoToTheTopmostButtonOnly) {
    Tap({650, 650});
    Tap({350, 350});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(RaycastTest, AShownGuardBlocksEverythingUnderIt) {
    guard->SetActive(true);
    Tap({650, 650});
    Tap({350, 350});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(TopAt({650, 650}), guard);
    guard->SetActive(false);
    Tap({650, 650});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
}

TEST_F(RaycastTest, GraphicsThatDoNotTakeRaycastsLetPointersThrough) {
    // The image's own flag is tried first and then restored, so that the second half tests the
    // canvas group alone.
    front->GetComponent<Image>()->raycastTarget = false;
    Tap({650, 650});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
    front->GetComponent<Image>()->raycastTarget = true;
    front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({650, 650});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Back"}));
}

// Neither half of a click is enough alone: first the press hits a button and the release misses,
// then the other way round. The steps between make each event arrive in its own frame.
TEST_F(RaycastTest, PressAndReleaseMustLandOnTheSameButton) {
    Press({650, 650});
    runtime.Step(1.0f / 60);
    Release({1000, 1800});  // dragged off
    runtime.Step(1.0f / 60);
    Press({1000, 1800});
    runtime.Step(1.0f / 60);
    Release({650, 650});  // dragged on
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RaycastTest, NonInteractableButtonsSwallowClicksWithoutActing) {
    // Back lies under the same point, so an empty list also shows that the tap did not fall
    // through to it.
    front->GetComponent<Button>()->interactable = false;
    Tap({650, 650});
    EXPECT_TRUE(clicks.empty());
    // Here the button's own flag stays true and the group alone turns it off.
    auto* group = back->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({350, 350});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RaycastTest, ADisabledEventSystemStopsUiInput) {
    GameObject* es = GameObject::Create("EventSystem");
    auto* system = es->AddComponent<EventSystem>();
    Tap({650, 650});
    // The tap made while disabled is lost, not saved up: enabling the system again adds just the
    // one click that follows.
    system->SetEnabled(false);
    Tap({650, 650});
    system->SetEnabled(true);
    Tap({650, 650});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Front"}));
}

TEST_F(RaycastTest, PointerOverUiFollowsThePointerAndTheGuard) {
    Move({1000, 1800});
    runtime.Step(1.0f / 60);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    Move({650, 650});
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // The pointer returns to an empty spot and stays there. Only the guard changes afterwards, so
    // the answer has to be worked out again without any pointer movement.
    Move({1000, 1800});
    runtime.Step(1.0f / 60);
    guard->SetActive(true);
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
