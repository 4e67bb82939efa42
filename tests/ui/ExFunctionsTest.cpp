/*
 * Steps a runtime by fixed frames to check when timed moves, scalings and delayed calls take
 * effect, and what they leave behind. Each test starts an effect on a fresh object, advances the
 * clock and compares the transform, a counter or the object's survival. The last two tests need no
 * runtime: they cover list formatting and the replaceable query for a pointer over the UI.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "ui/ExFunctions.h"
#include "ui/stdClasses.h"

using namespace qx;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

class ExFunctionsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    static constexpr float kFrame = 0.125f;  // exact in binary: no drift in the sums
};

TEST_F(ExFunctionsTest, MoveToEasesThenSnapsToTheEnd) {
    runtime.Step(kFrame);  // gives the smoothed step a history
    GameObject* target = GameObject::Create("t");
    // The depth starts at 5 so that the first step's change to 0 can be seen.
    target->transform().localPosition = {0, 0, 5};
    ExFunctions::MoveTo(*target, {10, 20, 7}, 0.5f, 0, false);
    // The first step is taken synchronously: t = 0 puts it at the start, z = 0.
    EXPECT_EQ(target->transform().position(), (Vec3{0, 0, 0}));
    runtime.Step(kFrame);  // elapsed before this step 0.125 of 0.5: s = 0.15625
    // The progress t is 0.125 / 0.5 = 0.25, and the easing t * t * (3 - 2t) gives 0.0625 * 2.5 =
    // 0.15625, so x is about 1.56.
    EXPECT_NEAR(target->transform().position().x, 10 * 0.15625f, 1e-4);
    // With the frame above this makes four frames, 4 * 0.125 = 0.5 s, the whole duration.
    runtime.StepFrames(3, kFrame);
    EXPECT_EQ(target->transform().position(), (Vec3{10, 20, 7}));
}

TEST_F(ExFunctionsTest, MoveToWithDurationZeroArrivesAtOnceAndMayDestroy) {
    GameObject* stays = GameObject::Create("stays");
    GameObject* goes = GameObject::Create("goes");
    // The Ref turns false when its object is destroyed, which the raw pointer could not show.
    Ref<GameObject> goesRef(goes);
    ExFunctions::MoveTo(*stays, {3, 4, 5}, 0, 0, false);
    EXPECT_EQ(stays->transform().position(), (Vec3{3, 4, 5}));
    ExFunctions::MoveTo(*goes, {1, 1, 1}, 0, 0.2f, true);
    runtime.Step(kFrame);
    EXPECT_TRUE(goesRef);  // still waiting out its delay
    // Three frames make 0.375 s, past the 0.2 s delay; the first alone was 0.125 s.
    runtime.StepFrames(2, kFrame);
    EXPECT_FALSE(goesRef);
}

TEST_F(ExFunctionsTest, ChangeScaleEdgeCases) {
    struct Case {
        float amount, duration;
        Vec3 expected;
    };
    const Case cases[] = {
        {1.0f, 0.3f, {2, 2, 1}},  // amount 1 leaves the scale as it is
        {3.0f, 0.0f, {2, 2, 1}},  // duration 0 changes nothing
        {0.5f, 0.375f, {1, 1, 0.5f}},  // the last frame lands on the full amount
    };
    for (const Case& c : cases) {
        GameObject* target = GameObject::Create("t");
        target->transform().localScale = {2, 2, 1};
        ExFunctions::ChangeScale(*target, c.amount, c.duration, 0);
        // Ten frames are 1.25 s, well past the longest duration, so scaling that ran on after its
        // end would show. In the last case 2 * 0.5 = 1 and 1 * 0.5 = 0.5.
        runtime.StepFrames(10, kFrame);
        const Vec3 s = target->transform().localScale;
        EXPECT_NEAR(s.x, c.expected.x, 1e-5) << "amount " << c.amount;
        EXPECT_NEAR(s.z, c.expected.z, 1e-5) << "amount " << c.amount;
    }
}

TEST_F(ExFunctionsTest, InvokeRunsOnceAfterTheDelayUnlessTheOwnerIsGone) {
    GameObject* owner = GameObject::Create("owner");
    GameObject* doomed = GameObject::Create("doomed");
    int ran = 0, doomedRan = 0;
    ExFunctions::Invoke(*owner, [&] { ++ran; }, 0.25f);
    ExFunctions::Invoke(*doomed, [&] { ++doomedRan; }, 0.25f);
    GameObject::Destroy(doomed);
    runtime.Step(kFrame);
    EXPECT_EQ(ran, 0);
    // Six frames in all make 0.75 s, three times the delay, so a call that repeated would count
    // more than once.
    runtime.StepFrames(5, kFrame);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(doomedRan, 0);
}

TEST(StdClassesTest, ListToStr) {
    EXPECT_EQ(stdClasses::ListToStr(std::vector<int>{3, 5, 8}), "3,5,8");
    EXPECT_EQ(stdClasses::ListToStr(std::vector<int>{7}), "7");
    EXPECT_EQ(stdClasses::ListToStr(std::vector<int>{}), "");
    // A missing value keeps its place as an empty field, so the positions of the others survive.
    EXPECT_EQ(stdClasses::ListToStr(std::vector<std::optional<int>>{1, std::nullopt, 2}), "1,,2");
}

TEST(StdClassesTest, PointerOverUIIsFalseUntilAQueryIsInstalled) {
    EXPECT_FALSE(stdClasses::IsPointerOverUIObject());
    stdClasses::SetPointerOverUIQuery([] { return true; });
    EXPECT_TRUE(stdClasses::IsPointerOverUIObject());
    // The query is static, so it is removed again for later tests.
    stdClasses::SetPointerOverUIQuery(nullptr);
}

}  // namespace
