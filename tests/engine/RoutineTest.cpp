/*
 * Checks how coroutines advance as the runtime is stepped by hand: waiting, nesting, stopping and
 * being freed. StartRoutine runs a routine up to its first wait, and later steps resume it once
 * that wait is over. The routines write frame numbers or markers into a vector that the test then
 * compares; frame 0 means before the first step. They hold references and pointers to the test's
 * variables, so those must outlive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "routine/Returnable.h"
#include "routine/Waits.h"

using namespace engine;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the runtime and so destroyed after it, because a routine still suspended
    // there may hold a reference to this vector.
    std::vector<int> trace;
    Runtime runtime;
};

// The last entry is followed by one more wait, so with n = 3 the routine writes in frames 0, 1 and
// 2 but ends in frame 3.
Routine CountFrames(std::vector<int>& trace, int n) {
    for (int i = 0; i < n; ++i) {
        trace.push_back(static_cast<int>(Runtime::Current().time().frameCount()));
        co_await WaitFrames(1);
    }
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenOncePerFrame) {
    StartRoutine(nullptr, CountFrames(trace, 3));
    EXPECT_EQ(trace, (std::vector<int>{0}));
    runtime.StepFrames(3);
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

Routine WaitThenMark(std::vector<int>& trace, double seconds, bool realtime) {
    if (realtime)
        co_await WaitRealtime(seconds);
    else
        co_await WaitSeconds(seconds);
    trace.push_back(static_cast<int>(Runtime::Current().time().frameCount()));
}

TEST_F(RoutineTest, SecondsFollowTheSteppedClockAndTimeScale) {
    struct Case {
        double wait;
        float timeScale;
        bool realtime;
        int expectedFrame;
    };
    const Case cases[] = {
        {0.5, 1.0f, false, 4},   // 0.125 s frames: 4 frames reach 0.5 s
        {0.5, 0.5f, false, 8},   // half speed: twice as many frames
        {0.5, 0.5f, true, 4},    // real time ignores the scale
        {0.0, 1.0f, false, 1},   // zero waits for the next frame
        {0.3, 1.0f, false, 3},   // first frame at or past the time
    };
    for (const Case& c : cases) {
        // Each case gets its own clock and time scale. The fixture's runtime exists beside it and
        // stays at frame 0, so the expected frames also need Runtime::Current() to give the newer
        // one.
        Runtime fresh;
        std::vector<int> marks;
        fresh.time().SetTimeScale(c.timeScale);
        StartRoutine(nullptr, WaitThenMark(marks, c.wait, c.realtime));
        // Steps of 0.125 add up exactly in binary, so 0.5 is met on frame 4 without rounding. For
        // 0.3, frame 2 is at 0.25 and frame 3 at 0.375. Ten frames are enough for the longest case
        // to finish before its vector is destroyed.
        fresh.StepFrames(10, 0.125f);
        EXPECT_EQ(marks, (std::vector<int>{c.expectedFrame})) << "wait " << c.wait;
    }
}

Routine Child(std::vector<int>& trace, int id) {
    trace.push_back(id);
    co_await WaitFrames(2);
    trace.push_back(id + 1);
}

Routine Parent(std::vector<int>& trace) {
    trace.push_back(1);
    co_await Child(trace, 10);
    trace.push_back(2);  // resumes in the frame the child ends
    co_await Child(trace, 20);
    trace.push_back(3);
}

TEST_F(RoutineTest, NestedRoutinesRunAsStepsOfTheCaller) {
    auto handle = StartRoutine(nullptr, Parent(trace));
    EXPECT_EQ(trace, (std::vector<int>{1, 10}));
    // In the second of these frames the first child ends with 11, the parent adds 2 and the next
    // child starts with 20, with no frame lost between them.
    runtime.StepFrames(2);
    EXPECT_EQ(trace, (std::vector<int>{1, 10, 11, 2, 20}));
    runtime.StepFrames(2);
    EXPECT_EQ(trace, (std::vector<int>{1, 10, 11, 2, 20, 21, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

// Destructor side effect proves the coroutine frame (and its nested child) is freed.
struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

// The loop has no exit, so the sentinel can be destroyed only when the suspended coroutine is
// freed from outside.
Routine Forever(int* destroyed, int* ticks) {
    Sentinel s{destroyed};
    while (true) {
        ++*ticks;
        co_await WaitFrames(1);
    }
}

// Holds a second sentinel around the nested routine, so a count of 2 means that caller and child
// were both freed.
Routine Wrapper(int* destroyed, int* ticks) {
    Sentinel s{destroyed};
    co_await Forever(destroyed, ticks);
}

TEST_F(RoutineTest, EndsWhenItsOwnerIsDestroyed) {
    int destroyed = 0, ticks = 0;
    GameObject* owner = GameObject::Create("owner");
    StartRoutine(owner, Wrapper(&destroyed, &ticks));
    runtime.StepFrames(2);
    // One tick comes from StartRoutine itself and one from each of the two steps.
    EXPECT_EQ(ticks, 3);
    GameObject::Destroy(owner);
    runtime.StepFrames(3);  // the destroy lands at the end of the first of these
    // The owner still exists during the first of the three frames, which gives one last tick: 3 +
    // 1 = 4.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StopEndsARoutineAndFreesIt) {
    int destroyed = 0, ticks = 0;
    auto handle = StartRoutine(nullptr, Forever(&destroyed, &ticks));
    EXPECT_TRUE(handle.IsRunning());
    // Stopping shows in IsRunning at once, but the sentinel is checked only after a step, so the
    // test does not demand that the memory is freed immediately.
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    runtime.Step(0.016f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(destroyed, 1);
}

Routine WaitForFlag(bool& flag, std::vector<int>& trace) {
    co_await WaitUntil([&flag] { return flag; });
    trace.push_back(static_cast<int>(Runtime::Current().time().frameCount()));
}

// Writes the frame number negated, so that its entry can be told from the one WaitForFlag makes.
Routine WaitForOther(RoutineHandle other, std::vector<int>& trace) {
    co_await WaitForRoutine(other);
    trace.push_back(-static_cast<int>(Runtime::Current().time().frameCount()));
}

TEST_F(RoutineTest, WaitsForAConditionAndForAnotherRoutine) {
    bool flag = false;
    auto waiter = StartRoutine(nullptr, WaitForFlag(flag, trace));
    StartRoutine(nullptr, WaitForOther(waiter, trace));
    runtime.StepFrames(3);
    EXPECT_TRUE(trace.empty());
    // Set between the third and fourth steps, so the condition is first seen true in frame 4. The
    // routine waiting for the other one resumes in that same frame.
    flag = true;
    runtime.Step(0.016f);
    EXPECT_EQ(trace, (std::vector<int>{4, -4}));
}

// The pointer is taken by value, so the coroutine holds its own share and the result slot stays
// alive across the wait.
Routine Answer(std::shared_ptr<Returnable<int>> out) {
    co_await WaitFrames(1);
    out->value = 42;
}

Routine AskAndAdd(std::vector<int>& trace) {
    // Starts at -1, so a 42 in the trace can only have come from Answer finishing before the
    // caller went on.
    auto answer = MakeReturnable<int>(-1);
    co_await Answer(answer);
    trace.push_back(answer->value);
}

TEST_F(RoutineTest, ReturnableHandsBackTheAnswer) {
    StartRoutine(nullptr, AskAndAdd(trace));
    runtime.Step(0.016f);
    EXPECT_EQ(trace, (std::vector<int>{42}));
}

}  // namespace
