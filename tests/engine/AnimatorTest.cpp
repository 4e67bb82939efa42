/*
 * Plays animator states frame by frame on an object built from JSON and checks the scale, rotation
 * and alpha they leave. The fixture builds the object, finds its animator and the child's image,
 * and steps the time; a trigger or an integer then chooses the state. A separate test loads a
 * faulty layout and compares the logged warnings in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "layout/SceneLoader.h"
#include "tween/Animator.h"
#include "ui/Image.h"

using namespace engine;

namespace {

// States come in two forms: an object with steps plus "then" or "loop", or a bare list of steps,
// as in Idle and Dim. Each duration is a whole number of 1/60 s frames, and the Linear ease makes
// the values halfway through easy to work out.
const char* kGoal = R"({"name": "Goal", "rect": {"size": [100, 100]}, "components": [
  {"type": "Image"},
  {"type": "Animator", "entry": "Idle",
   "states": {
     "Idle": [],
     "Blink": {"steps": [{"animation": "scale", "to": 1.5, "duration": 0.5, "ease": "Linear"},
                         {"animation": "scale", "to": 1, "duration": 0.5, "ease": "Linear"}],
               "then": "Idle"},
     "Spin": {"steps": [{"animation": "rotate", "to": 360, "duration": 1, "ease": "Linear"}],
              "loop": true},
     "Dim": [{"animation": "fade", "target": "Icon", "to": 0, "duration": 0.25, "ease": "Linear"},
             {"animation": "scale", "to": 0.5, "duration": 0.25, "ease": "Linear", "join": true}]},
   "triggers": {"SmallBlink": "Blink"},
   "integers": {"animNum": {"1": "Spin", "2": "Dim"}}}],
 "children": [{"name": "Icon", "components": [{"type": "Image"}]}]})";

class AnimatorTest : public ::testing::Test {
  protected:
    // The runtime member is built before this body runs, so it already exists when the object is
    // created.
    AnimatorTest() {
        goal = SceneLoader::InstantiateJson(nlohmann::json::parse(kGoal));
        animator = goal->GetComponent<Animator>();
        icon = goal->Find("Icon")->GetComponent<Image>();
    }
    // Adding 0.5 rounds to the nearest frame, so float error can't drop one: 0.25 s gives 15.5,
    // cut to 15 frames.
    void Seconds(float s) { runtime.StepFrames(static_cast<int>(s * 60 + 0.5f)); }
    float scale() const { return goal->transform().localScale.x; }

    Runtime runtime;
    GameObject* goal = nullptr;
    Animator* animator = nullptr;
    Image* icon = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStepsInTurnThenEntersTheNextState) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->SetTrigger("SmallBlink"));
    // The state changes within the call itself; no frame has run yet.
    EXPECT_EQ(animator->currentState(), "Blink");
    Seconds(0.25f);
    EXPECT_NEAR(scale(), 1.25f, 1e-3);
    Seconds(0.25f);
    EXPECT_NEAR(scale(), 1.5f, 1e-3);
    Seconds(0.25f);
    EXPECT_NEAR(scale(), 1.25f, 1e-3);
    // Triggered again mid-way: it starts over from where the scale stands.
    EXPECT_TRUE(animator->SetTrigger("Blink"));
    // The first step runs again from 1.25 and takes its full 0.5 s to reach 1.5; without the
    // restart the scale would be back at 1 by now.
    Seconds(0.5f);
    EXPECT_NEAR(scale(), 1.5f, 1e-3);
    Seconds(0.5f);
    EXPECT_NEAR(scale(), 1.0f, 1e-3);
    // One more frame leaves room for "then" to enter Idle after the last step has reached its end.
    runtime.StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, IntegersChooseStatesLoopsRepeatAndResetRestoresTheRestPose) {
    animator->SetInteger("animNum", 1);
    EXPECT_EQ(animator->currentState(), "Spin");
    Seconds(2.5f);
    // 2.5 s is two full turns and half of a third: 180 degrees.
    EXPECT_NEAR(goal->transform().localRotation, 180, 0.1);
    EXPECT_TRUE(animator->isPlaying());
    // The same value again does not restart the state.
    animator->SetInteger("animNum", 1);
    Seconds(0.25f);
    EXPECT_NEAR(goal->transform().localRotation, 270, 0.1);
    // A value that chooses nothing is kept but changes nothing.
    animator->SetInteger("animNum", 7);
    EXPECT_EQ(animator->GetInteger("animNum"), 7);
    EXPECT_EQ(animator->currentState(), "Spin");

    // A joined step plays beside the one before it, on another object.
    animator->SetInteger("animNum", 2);
    Seconds(0.15f);
    // 0.15 s of 0.25 s is 60% of the way: alpha goes from 1 to 0.4 and, beside it, scale from 1 to
    // 0.7.
    EXPECT_NEAR(icon->color.a, 0.4f, 1e-3);
    EXPECT_NEAR(scale(), 0.7f, 1e-3);
    animator->Stop();
    Seconds(0.5f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_NEAR(icon->color.a, 0.4f, 1e-3);  // stopped where it was

    // Stop keeps the values reached; Reset also undoes what earlier states left, such as the
    // rotation from Spin.
    animator->Reset();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(goal->transform().localRotation, 0);
    EXPECT_FLOAT_EQ(icon->color.a, 1);
}

TEST(AnimatorLayoutTest, MistakesInTheLayoutWarn) {
    Runtime runtime;
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    GameObject* o = SceneLoader::InstantiateJson(nlohmann::json::parse(R"({"name": "Star",
      "components": [{"type": "Animator", "entry": "Idle",
        "states": {"Pop": [{"animation": "scale", "to": 2, "duraton": 1}],
                   "Glow": [{"animation": "fade", "target": "Halo", "to": 0}]},
        "triggers": {"Blink": "Blinking"}}]})"));
    auto* animator = o->GetComponent<Animator>();
    EXPECT_FALSE(animator->SetTrigger("Twinkle"));
    EXPECT_TRUE(animator->SetTrigger("Glow"));
    Log::SetSink(previous);
    // The first three warnings come from loading the layout, the last two from the SetTrigger
    // calls. Glow is a known state, so its call returns true although its target is missing.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "Unknown key \"duraton\" of a step in state Pop of the Animator on Star",
                  "The entry of the Animator on Star names a missing state \"Idle\"",
                  "Trigger Blink of the Animator on Star names a missing state \"Blinking\"",
                  "Animator on Star has no trigger or state \"Twinkle\"",
                  "Animator on Star: state Glow animates a missing object \"Halo\""}));
}

}  // namespace
