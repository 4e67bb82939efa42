/*
 * Checks the easing curves as plain functions, then whole tweens on game objects. The tweens only
 * advance when the test steps the runtime, so time is counted in frames of 1/60 s and no real
 * clock is involved. Most expected values follow from that count: 0.5 s is 30 frames, and a check
 * one frame earlier shows that nothing came too soon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "routine/Waits.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class TweenTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so the runtime exists before the target is
    // created.
    Runtime runtime;
    GameObject* target = GameObject::Create("Target");
    float ScaleX() const { return target->transform().localScale.x; }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // InOutBounce bounds the loop, so a curve placed behind it in the enum would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0), 0.0f) << i;
        EXPECT_EQ(Evaluate(e, 1), 1.0f) << i;
        // Close to the end the curve must already be near 1, which catches one that reaches it
        // only by a jump at t = 1.
        EXPECT_NEAR(Evaluate(e, 0.999f), 1.0f, 0.05f) << i;
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-4f) << static_cast<int>(c.ease);
    // Back overshoots past the end, elastic swings past it.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, ReachesItsEndOnTheFrameItsDurationIsUp) {
    bool completed = false;
    Tweens::Scale(*target, 3.5f, 0.2f).OnComplete([&] { completed = true; });
    // 0.2 s is 12 frames, so the single step below is the one that must finish the tween.
    runtime.StepFrames(11);  // 0.183 s
    EXPECT_FALSE(completed);
    EXPECT_LT(ScaleX(), 3.5f);
    EXPECT_GT(ScaleX(), 1.0f);
    runtime.Step(kFrame);  // 0.2 s
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(ScaleX(), 3.5f);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, EndValuesAreExactWhateverTheEase) {
    for (Ease e :
         {Ease::Linear, Ease::InOutSine, Ease::OutBack, Ease::InOutElastic, Ease::OutBounce}) {
        // The tween before left the target at the goal; without the reset the next one would have
        // no way to go.
        target->transform().localPosition = {0, 0, 0};
        Tweens::LocalMove(*target, {100, -40, 1}, 0.3f).SetEase(e);
        runtime.StepFrames(19);
        // Compared exactly: the last step must set the end value itself, not a rounded result of
        // the curve.
        EXPECT_EQ(target->transform().localPosition, (Vec3{100, -40, 1})) << static_cast<int>(e);
    }
}

TEST_F(TweenTest, DelayAndCallbacksComeInOrder) {
    std::vector<std::string> events;
    Tweens::Scale(*target, 2, 0.1f)
        .SetDelay(0.5f)
        .OnStart([&] { events.push_back("start@" + std::to_string(runtime.time().frameCount())); })
        .OnComplete(
            [&] { events.push_back("complete@" + std::to_string(runtime.time().frameCount())); });
    runtime.StepFrames(29);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    runtime.StepFrames(10);
    // The delay of 0.5 s ends on frame 30, and the 0.1 s of the tween take 6 more.
    EXPECT_EQ(events, (std::vector<std::string>{"start@30", "complete@36"}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndRunForever) {
    Tweens::LocalMoveX(*target, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    // 0.75 s is one full run of 0.5 s plus 0.25 s of the next, which began again at 0, so x is 5.
    runtime.StepFrames(45);  // half-way through the second run
    EXPECT_NEAR(target->transform().localPosition.x, 5, 1e-3f);
    runtime.StepFrames(15);
    EXPECT_FLOAT_EQ(target->transform().localPosition.x, 10);

    // A new object starts at 0, whereas the target now rests at 10.
    GameObject* yoyo = GameObject::Create("Yoyo");
    Tweens::LocalMoveX(*yoyo, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    runtime.StepFrames(45);
    EXPECT_NEAR(yoyo->transform().localPosition.x, 5, 1e-3f);  // half-way back
    runtime.StepFrames(15);
    EXPECT_FLOAT_EQ(yoyo->transform().localPosition.x, 0);  // even yoyo loops end where they began

    GameObject* spinner = GameObject::Create("Spinner");
    int turns = 0;
    auto spin = Tweens::Rotate(*spinner, 360, 0.3f, RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1)
                    .OnStepComplete([&] { ++turns; });
    // One turn of 0.3 s is 18 frames, so ten turns are done. With -1 loops the tween is still
    // active afterwards.
    runtime.StepFrames(18 * 10);  // 3 s
    EXPECT_EQ(turns, 10);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    int completes = 0, kills = 0;
    auto t = Tweens::Scale(*target, 3, 1)
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { ++completes; })
                 .OnKill([&] { ++kills; });
    runtime.StepFrames(30);
    // Kill(false) leaves the value where it is and calls OnKill but not OnComplete. Half of the
    // way from 1 to 3 is 2.
    t.Kill(false);
    const float stoppedAt = ScaleX();
    runtime.StepFrames(60);
    EXPECT_FLOAT_EQ(ScaleX(), stoppedAt);
    EXPECT_NEAR(stoppedAt, 2, 1e-3f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    Tweens::Scale(*target, 5, 1).OnComplete([&] { ++completes; });
    runtime.StepFrames(3);
    // Killing by target returns how many tweens it ended. With true the value jumps to its end and
    // OnComplete is called.
    EXPECT_EQ(Tweens::Kill(*target, true), 1);
    EXPECT_FLOAT_EQ(ScaleX(), 5);
    EXPECT_EQ(completes, 1);
    t.Kill(true);  // a handle of a finished tween does nothing
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, FadesWorkOnImagesAndGroups) {
    auto* image = target->AddComponent<Image>();
    auto* group = target->AddComponent<CanvasGroup>();
    Tweens::Fade(*image, 0, 0.5f);
    Tweens::Fade(*group, 0.25f, 0.5f);
    // The delay holds this tween back until the fade is over, as both write the image's colour.
    Tweens::ColorTo(*image, Color{1, 0, 0, 0}, 0.25f).SetDelay(0.5f);
    runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    runtime.StepFrames(15);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, PunchAndShakeReturnToRest) {
    // Rest values other than the defaults show that the effects return to where they began and not
    // to 1 or 0.
    target->transform().localScale = {3, 3, 1};
    target->transform().localPosition = {5, 7, 0};
    float peak = 0;
    Tweens::PunchScale(*target, {0.2f, 0.2f, 1}, 0.3f, 1, 1).OnUpdate([&] {
        peak = std::max(peak, ScaleX());
    });
    float farthest = 0;
    Tweens::ShakePosition(*target, 0.15f, {50, 25, 0}, 100, 90, true).OnUpdate([&] {
        const Vec3 p = target->transform().localPosition;
        farthest = std::max(farthest, std::hypot(p.x - 5, p.y - 7));
    });
    // 20 frames are 0.333 s, longer than both the punch and the shake.
    runtime.StepFrames(20);
    // The punch is added to the scale, 3 + 0.2, and does not multiply it.
    EXPECT_NEAR(peak, 3.2f, 0.01f);
    EXPECT_GT(farthest, 10);
    EXPECT_LE(farthest, std::hypot(50.0f, 25.0f) + 0.01f);
    EXPECT_EQ(target->transform().localScale, (Vec3{3, 3, 1}));
    EXPECT_EQ(target->transform().localPosition, (Vec3{5, 7, 0}));
}

TEST_F(TweenTest, PathsPassThroughEveryWaypoint) {
    std::vector<Vec3> seen;
    // The path begins where the object stands, at the origin, which is not in the list. That makes
    // two legs of 100 each.
    Tweens::Path(*target, {{100, 0, 0}, {100, 100, 0}}, 2).OnUpdate([&] {
        seen.push_back(target->transform().position());
    });
    runtime.StepFrames(60);  // half the length: the corner
    EXPECT_NEAR(target->transform().position().x, 100, 0.01f);
    EXPECT_NEAR(target->transform().position().y, 0, 0.01f);
    runtime.StepFrames(60);
    EXPECT_EQ(target->transform().position(), (Vec3{100, 100, 0}));
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensAndRoutinesSilently) {
    int calls = 0;
    Tweens::Scale(*target, 2, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Tweens::Sequence(target).AppendInterval(0.5f).AppendCallback([&] { ++calls; });
    // The counter is a parameter because a coroutine keeps its parameters in its own frame, but
    // not the captures of a lambda.
    auto routine = [](int& calls) -> Routine {
        co_await WaitSeconds(0.5);
        ++calls;
    };
    RoutineHandle r = StartRoutine(target, routine(calls));
    runtime.StepFrames(10);
    GameObject::Destroy(target);
    // Runs well past every end time, so a count of 0 means the callbacks were dropped and not just
    // still due. OnKill stays silent too, unlike with Kill.
    runtime.StepFrames(90);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    GameObject* other = GameObject::Create("Other");
    runtime.time().SetTimeScale(0);
    Tweens::Scale(*target, 2, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time; the other one gets no time at all at scale
    // 0.
    Tweens::Scale(*other, 2, 0.5f).SetUpdate(true);
    runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_FLOAT_EQ(other->transform().localScale.x, 2);
}

}  // namespace
