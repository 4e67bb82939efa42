/*
 * Runs tween sequences on a stepped clock and checks both the values they reach and the frames on
 * which their callbacks fire. The fixture holds a runtime, a target object and a list of marks; a
 * sequence is built by chaining steps, the runtime is advanced, and then the target's transform
 * and the marks are compared. StepFrames advances a sixtieth of a second per frame, so 12 frames
 * are 0.2 s, while Step takes its length in seconds and counts as one frame however long it is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
  protected:
    // Records "name@frame" when a callback runs.
    std::function<void()> Mark(const std::string& name) {
        // The name is copied into the callback, but the fixture is captured by pointer. The frame
        // number is read when the callback runs, not when Mark is called.
        return [this, name] {
            marks.push_back(name + "@" + std::to_string(runtime.time().frameCount()));
        };
    }
    float ScaleX() const { return target->transform().localScale.x; }

    // Must stay above target: members are initialised in declaration order, and the object is
    // created while a runtime exists.
    Runtime runtime;
    GameObject* target = GameObject::Create("Target");
    std::vector<std::string> marks;
};

// The combo word of the game: 1.2 in 0.2, 1 in 0.1, wait 0.6, 1.2 in 0.1, 0 in 0.2.
TEST_F(SequenceTest, AppendedStepsHandTheirValueOnAndKeepTheirTimes) {
    target->transform().localScale = {0.1f, 0.1f, 0.1f};
    Tweens::Sequence(target)
        .Append(Tweens::Scale(*target, 1.2f, 0.2f))
        .Append(Tweens::Scale(*target, 1.0f, 0.1f))
        .AppendInterval(0.6f)
        .Append(Tweens::Scale(*target, 1.2f, 0.1f))
        .Append(Tweens::Scale(*target, 0.0f, 0.2f))
        .OnComplete(Mark("done"));
    // At a boundary the next step may just have begun: allow a hair of it.
    constexpr float kHair = 1e-5f;
    runtime.StepFrames(12);  // 0.2
    EXPECT_NEAR(ScaleX(), 1.2f, kHair);
    runtime.StepFrames(6);  // 0.3
    EXPECT_NEAR(ScaleX(), 1.0f, kHair);
    runtime.StepFrames(35);  // 0.883, still waiting
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    runtime.StepFrames(7);  // 1.0
    EXPECT_NEAR(ScaleX(), 1.2f, kHair);
    runtime.StepFrames(12);  // 1.2
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    // The steps add up to 0.2 + 0.1 + 0.6 + 0.1 + 0.2 = 1.2 s, which is 72 frames.
    EXPECT_EQ(marks, (std::vector<std::string>{"done@72"}));
}

TEST_F(SequenceTest, ABigStepRunsEveryItemInOrder) {
    // A stalled frame jumps past several items: each still starts from the
    // previous one's end, and callbacks all run.
    target->transform().localScale = {1, 1, 1};
    Tweens::Sequence(target)
        .Append(Tweens::Scale(*target, 2, 0.1f))
        .AppendCallback(Mark("a"))
        .Append(Tweens::Scale(*target, 4, 0.1f))
        .AppendCallback(Mark("b"));
    // The first tween ends at 0.1 s, so this step also runs "a" and goes 0.05 s into the second
    // tween, from 2 towards 4. OutQuad at one half is 1 - 0.5 * 0.5 = 0.75, giving 3.5.
    runtime.Step(0.15f);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@1"}));
    EXPECT_NEAR(ScaleX(), 2 + 2 * 0.75f, 1e-4f);  // OutQuad at half of the second step
    runtime.Step(0.15f);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@1", "b@2"}));
    EXPECT_FLOAT_EQ(ScaleX(), 4);
}

TEST_F(SequenceTest, JoinInsertAndCallbacksSitOnTheTimeline) {
    GameObject* other = GameObject::Create("Other");
    // Before the prepend, both moves start at 0.1 s, the joined one ends at 0.35 s and the longer
    // one at 0.6 s. PrependInterval shifts all of that by 0.1 s, the inserted callback included,
    // but OnStart still fires on the first frame.
    Tweens::Sequence()
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMoveX(*target, 10, 0.5f))
        .Join(Tweens::LocalMoveX(*other, 20, 0.25f))
        .InsertCallback(0.35f, Mark("inserted"))
        .AppendCallback(Mark("end"))
        .PrependInterval(0.1f)
        .OnStart(Mark("start"));
    runtime.StepFrames(12);  // 0.2: both start now
    EXPECT_FLOAT_EQ(target->transform().localPosition.x, 0);
    runtime.StepFrames(15);  // 0.45: the joined one has ended
    EXPECT_FLOAT_EQ(other->transform().localPosition.x, 20);
    EXPECT_LT(target->transform().localPosition.x, 10);
    runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(target->transform().localPosition.x, 10);
    // 0.35 + the prepended 0.1 = 0.45 s = frame 27; the end at 0.7 s = frame 42.
    EXPECT_EQ(marks, (std::vector<std::string>{"start@1", "inserted@27", "end@42"}));
}

TEST_F(SequenceTest, LoopingSequencesReplayFromTheStart) {
    int ends = 0;
    auto seq = Tweens::Sequence(target)
                   .Append(Tweens::LocalMoveX(*target, 10, 0.5f).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++ends; })
                   .SetLoops(3, LoopType::Restart);
    // 45 frames are 0.75 s, so one run of 0.5 s is over and the second is 0.25 s in: linear from 0
    // to 10 gives 5.
    runtime.StepFrames(45);  // half-way through the second run
    EXPECT_NEAR(target->transform().localPosition.x, 5, 1e-3f);
    EXPECT_EQ(ends, 1);
    runtime.StepFrames(60);
    EXPECT_EQ(ends, 3);
    EXPECT_FLOAT_EQ(target->transform().localPosition.x, 10);
    EXPECT_FALSE(seq.IsActive());

    GameObject* yoyo = GameObject::Create("Yoyo");
    // A loop count of -1 repeats without end. At 0.75 s the second run is half-way back from 10,
    // and at 1.25 s the third is half-way out, so both checks expect 5.
    Tweens::Sequence(yoyo)
        .Append(Tweens::LocalMoveX(*yoyo, 10, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo);
    runtime.StepFrames(45);
    EXPECT_NEAR(yoyo->transform().localPosition.x, 5, 1e-3f);  // coming back
    runtime.StepFrames(30);
    EXPECT_NEAR(yoyo->transform().localPosition.x, 5, 1e-3f);  // going out again
}

TEST_F(SequenceTest, KillingASequenceStopsItsChildrenOrCompletesThem) {
    auto seq = Tweens::Sequence(target)
                   .Append(Tweens::Scale(*target, 2, 0.5f))
                   .Append(Tweens::Scale(*target, 3, 0.5f))
                   .AppendCallback(Mark("end"))
                   .OnKill(Mark("killed"));
    runtime.StepFrames(10);
    // Kill(false) leaves the scale where it stood and runs OnKill but not the appended callback.
    // The 60 frames that follow equal the sequence's full length, so a surviving child would show.
    seq.Kill(false);
    const float at = ScaleX();
    runtime.StepFrames(60);
    EXPECT_FLOAT_EQ(ScaleX(), at);
    EXPECT_EQ(marks, (std::vector<std::string>{"killed@10"}));

    marks.clear();
    target->transform().localScale = {1, 1, 1};
    auto second = Tweens::Sequence(target)
                      .Append(Tweens::Scale(*target, 2, 0.5f))
                      .Append(Tweens::Scale(*target, 3, 0.5f))
                      .AppendCallback(Mark("end"));
    runtime.StepFrames(10);
    // Complete jumps to the end: the scale takes the last step's 3 and the appended callback runs
    // at once. The frame is 10 + 60 + 10 = 80.
    second.Complete();
    EXPECT_FLOAT_EQ(ScaleX(), 3);
    EXPECT_EQ(marks, (std::vector<std::string>{"end@80"}));
}

}  // namespace
