/*
 * Checks how coroutines and delayed calls wait, and what ends them. Waiter's routines count their
 * resumptions on game time, real time, frames and physics steps; the tests start them, run
 * simulated seconds at different time scales and compare the counters. Ticks always pass 1/60 s,
 * so real-time waits also follow the simulated clock and the counts are exact.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;

class Waiter : public Behaviour {
public:
    int gameSteps = 0;
    int realSteps = 0;
    bool nestedDone = false;
    int fixedResumes = 0;

    // Loops forever, so it ends only from outside, by StopCoroutine or by its object being
    // deactivated.
    Routine GameClock() {
        for (;;) {
            co_await WaitForSeconds(0.5f);
            ++gameSteps;
        }
    }
    Routine RealClock() {
        for (;;) {
            co_await WaitForSecondsRealtime(0.5f);
            ++realSteps;
        }
    }
    // Finishes on the second frame after it starts, which is when Outer can go on.
    Routine Inner() {
        co_await NextFrame();
        co_await NextFrame();
    }
    Routine Outer() {
        co_await Inner();
        nestedDone = true;
    }
    Routine Physics() {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++fixedResumes;
        }
    }
};

TEST_F(EngineTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.StartCoroutine(w.GameClock());
    w.StartCoroutine(w.RealClock());
    Seconds(1.0f);
    EXPECT_EQ(w.gameSteps, 2);
    EXPECT_EQ(w.realSteps, 2);

    Time::timeScale = 0.0f;
    Seconds(2.0f);
    EXPECT_EQ(w.gameSteps, 2) << "game time is frozen";
    // Two more seconds at 0.5 s per step add 4 to the earlier 2.
    EXPECT_EQ(w.realSteps, 6);

    Time::timeScale = 1.0f;
    Seconds(0.5f);
    EXPECT_EQ(w.gameSteps, 3);
}

TEST_F(EngineTest, RoutinesStopWhenTheirObjectIsDeactivatedAndDoNotResumeOnReactivation) {
    auto& o = GameObject::Create("o");
    auto& w = o.AddComponent<Waiter>();
    w.StartCoroutine(w.GameClock());
    Seconds(0.5f);
    EXPECT_EQ(w.gameSteps, 1);
    o.SetActive(false);
    o.SetActive(true);
    Seconds(2.0f);
    EXPECT_EQ(w.gameSteps, 1);
    // The count shows that deactivation dropped the routine from the scheduler altogether; it is
    // not merely paused.
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(EngineTest, StartingARoutineOnAnInactiveObjectIsRefusedWithAnErrorLine) {
    auto& o = GameObject::Create("sleeping");
    auto& w = o.AddComponent<Waiter>();
    o.SetActive(false);
    // The refused start returns a handle that tests false.
    EXPECT_FALSE(w.StartCoroutine(w.GameClock()));
    EXPECT_TRUE(Debug::Contains("'sleeping' is inactive"));
}

TEST_F(EngineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.StartCoroutine(w.Outer());
    Frames(1);
    EXPECT_FALSE(w.nestedDone);
    // Inner ends in this frame and Outer carries on within it, without costing a third.
    Frames(1);
    EXPECT_TRUE(w.nestedDone);
}

TEST_F(EngineTest, WaitForFixedUpdateResumesOncePerPhysicsStepAndNotWhileFrozen) {
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.StartCoroutine(w.Physics());
    Seconds(1.0f);
    // Physics steps do not match frames: 60 frames cover 1 s, which holds 50 steps of 0.02 s.
    EXPECT_EQ(w.fixedResumes, 50) << "0.02 s steps";
    Time::timeScale = 0.0f;
    Seconds(1.0f);
    EXPECT_EQ(w.fixedResumes, 50);
}

TEST_F(EngineTest, StopCoroutineEndsOnlyThatRoutine) {
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    Coroutine game = w.StartCoroutine(w.GameClock());
    w.StartCoroutine(w.RealClock());
    // Stopped before its first 0.5 s wait is over, so its counter stays at 0 while the other
    // routine reaches 2.
    w.StopCoroutine(game);
    Seconds(1.0f);
    EXPECT_EQ(w.gameSteps, 0);
    EXPECT_EQ(w.realSteps, 2);
}

class Delayed : public Behaviour {
public:
    int calls = 0;
};

TEST_F(EngineTest, InvokeFiresOnceInGameTimeAndCancelInvokeStopsIt) {
    auto& d = GameObject::Create("d").AddComponent<Delayed>();
    d.Invoke([&d] { ++d.calls; }, 0.5f);
    // Frozen after the call is scheduled, so the second that passes takes nothing off its 0.5 s
    // delay.
    Time::timeScale = 0.0f;
    Seconds(1.0f);
    EXPECT_EQ(d.calls, 0) << "a delayed call waits in game time";
    Time::timeScale = 1.0f;
    Seconds(0.5f);
    EXPECT_EQ(d.calls, 1);
    Seconds(1.0f);
    EXPECT_EQ(d.calls, 1);

    d.Invoke([&d] { ++d.calls; }, 0.2f);
    EXPECT_TRUE(d.IsInvoking());
    d.CancelInvoke();
    // Far longer than the 0.2 s delay, so a call that survived cancelling would show up as a
    // second count.
    Seconds(1.0f);
    EXPECT_EQ(d.calls, 1);
}

}  // namespace
}  // namespace kage
