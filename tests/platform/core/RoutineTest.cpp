/*
 * Tests the two ways a component can put work off: coroutines that wait, and calls that are armed
 * under a name. Both are moved on by engine frames, so each test starts something, runs a chosen
 * time and looks at recorded steps or counters. They differ when an object is deactivated, which
 * ends its routines but leaves its named calls running. Destroying the object ends both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

class Host : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    // Passes through a timed wait, a one-frame wait and a condition in turn, leaving a step after
    // each so that a test can see where it stands.
    Routine Timed() {
        steps.push_back("begin");
        co_await WaitSeconds{0.5f};
        steps.push_back("after 0.5");
        co_await NextFrame{};
        steps.push_back("next frame");
        // The condition reads the member again on later frames, so a test can release the routine
        // by setting the flag.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("flag");
    }
    Routine Inner() {
        steps.push_back("inner begin");
        co_await WaitSeconds{0.1f};
        steps.push_back("inner end");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("outer end");
    }
    // Never returns by itself; it ends when it is stopped or its object goes away. The same holds
    // for Forever.
    Routine Fixed() {
        for (;;) {
            co_await NextFixedStep{};
            steps.push_back("fixed");
        }
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    }
    Routine Unscaled() {
        co_await WaitSecondsUnscaled{0.2f};
        steps.push_back("unscaled");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Declared after the engine, because creating the object needs an engine that already exists.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenFollowsTheWaits) {
    auto h = host->StartRoutine(host->Timed());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    engine.RunFor(0.45f);
    EXPECT_EQ(host->steps.size(), 1u);
    // Brings the total to 0.55 s, past the 0.5 s wait that 0.45 s had left unfinished.
    engine.Frame(0.1f);
    EXPECT_EQ(host->steps.back(), "after 0.5");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.back(), "next frame");
    engine.RunFor(0.5f);
    // Half a second of frames changes nothing while the flag is false.
    EXPECT_EQ(host->steps.back(), "next frame");
    host->flag = true;
    engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.back(), "flag");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, NextFrameStartedThisFrameWaitsForTheNextOne) {
    host->StartRoutine(host->Forever());
    // Starting runs the routine up to its first wait, which stands before the first tick, so
    // nothing is recorded yet.
    EXPECT_TRUE(host->steps.empty());
    engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.size(), 1u);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    host->StartRoutine(host->Outer());
    // The inner routine starts within the same StartRoutine call, up to its own first wait.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner begin"}));
    engine.RunFor(0.2f);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, EndsOnDeactivationButNotOnDisabling) {
    auto h = host->StartRoutine(host->Forever());
    host->SetEnabled(false);
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    // The disabled component still ticked in both frames.
    EXPECT_EQ(host->steps.size(), 2u);
    EXPECT_TRUE(h.IsRunning());
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    host->gameObject()->SetActive(true);
    engine.Frame(1 / 60.f);
    // Activating the object again does not bring the routine back, so the count stays at two.
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDestroyed) {
    auto h = host->StartRoutine(host->Forever());
    Destroy(host->gameObject());
    // The routine has ended as soon as the object is marked, before the frame that frees it.
    EXPECT_FALSE(h.IsRunning());
    engine.Frame(1 / 60.f);
}

TEST_F(RoutineTest, StopOneOrAll) {
    auto a = host->StartRoutine(host->Forever());
    auto b = host->StartRoutine(host->Timed());
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    host->gameObject()->SetActive(false);
    auto h = host->StartRoutine(host->Forever());
    // The start is refused, but a handle still comes back and can be asked for its state.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterEachStep) {
    host->StartRoutine(host->Fixed());
    engine.Frame(0.1f);  // five fixed steps
    // One frame holds 0.1 / 0.02 = 5 steps, and the routine is resumed after each of them, not
    // once per frame.
    EXPECT_EQ(host->steps.size(), 5u);
}

TEST_F(RoutineTest, UnscaledWaitIgnoresTimeScale) {
    Time::SetTimeScale(0.f);
    host->StartRoutine(host->Unscaled());
    host->StartRoutine(host->Timed());
    engine.RunFor(0.3f);
    // The timed routine's first step is there because it runs before any wait; at a time scale of
    // 0 its scaled wait makes no progress.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "unscaled"}));
}

// A routine that deactivates its own object stops there.
class SelfStopper : public Component {
public:
    int after = 0;
    Routine Run() {
        co_await NextFrame{};
        // Ends the routine while it is running, so the engine must let the current resume reach
        // its next wait before dropping it.
        gameObject()->SetActive(false);
        ++after;  // this resume still finishes
        co_await NextFrame{};
        ++after;
    }
};

TEST_F(RoutineTest, SelfDeactivationEndsItAfterTheCurrentResume) {
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    auto h = s->StartRoutine(s->Run());
    engine.RunFor(0.1f);
    // 0.1 s holds several frames, so a routine that survived would have counted to 2.
    EXPECT_EQ(s->after, 1);
    EXPECT_FALSE(h.IsRunning());
}

TEST(NamedCallTest, DelayedRepeatingAndCancelled) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Host>();
    int once = 0, repeat = 0;
    c->Invoke("Once", [&] { ++once; }, 0.5f);
    c->InvokeRepeating("Tick", [&] { ++repeat; }, 1.f, 1.f);
    EXPECT_TRUE(c->IsInvoking("Once"));
    engine.RunFor(0.6f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(c->IsInvoking("Once"));
    engine.RunFor(3.f);
    // 3.6 s have passed, with calls at 1, 2 and 3 s. The one-shot stopped being listed after it
    // ran.
    EXPECT_EQ(repeat, 3);
    c->CancelInvoke("Tick");
    engine.RunFor(2.f);
    EXPECT_EQ(repeat, 3);
    // Without a name it asks whether any call at all is still armed.
    EXPECT_FALSE(c->IsInvoking());
}

TEST(NamedCallTest, TwoStartsOfOneNameRunTwo) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Host>();
    int n = 0;
    c->InvokeRepeating("Count", [&] { ++n; }, 1.f, 1.f);
    c->InvokeRepeating("Count", [&] { ++n; }, 1.f, 1.f);
    engine.RunFor(2.05f);
    // Arming a name again adds a second call instead of replacing the first: two calls at 1 s and
    // two at 2 s. The extra 0.05 s is room for frame rounding.
    EXPECT_EQ(n, 4);
    c->CancelInvoke("Count");  // cancels both
    engine.RunFor(2.f);
    EXPECT_EQ(n, 4);
}

TEST(NamedCallTest, KeepRunningWhileInactiveAndEndWithTheComponent) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Host>();
    int n = 0;
    c->InvokeRepeating("Count", [&] { ++n; }, 0.f, 0.5f);
    c->gameObject()->SetActive(false);
    engine.RunFor(1.1f);
    // Calls at 0, 0.5 and 1 s all ran, though the object was inactive throughout.
    EXPECT_EQ(n, 3);
    Destroy(c->gameObject());
    engine.RunFor(1.f);
    EXPECT_EQ(n, 3);
}

TEST(NamedCallTest, UnscaledCallRunsAtTimeScaleZero) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Host>();
    int scaled = 0, unscaled = 0;
    Time::SetTimeScale(0.f);
    c->Invoke("s", [&] { ++scaled; }, 0.2f);
    c->InvokeUnscaled("u", [&] { ++unscaled; }, 0.2f);
    engine.RunFor(0.5f);
    // At scale 0 the game clock stands still, so the scaled call never becomes due, while the
    // other counts real time.
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST(NamedCallTest, ACallMayCancelAndRestartItsOwnName) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Host>();
    int n = 0;
    // Spelled out as std::function because the lambda names itself, which auto would not allow.
    std::function<void()> again = [&] {
        ++n;
        // Cancels before arming again; the other way round would cancel the new call too. The call
        // that is running must finish normally although its own name has just been cancelled.
        c->CancelInvoke("Again");
        if (n < 3) c->Invoke("Again", again, 0.1f);
    };
    c->Invoke("Again", again, 0.1f);
    engine.RunFor(1.f);
    // Calls at about 0.1, 0.2 and 0.3 s; the third does not arm another.
    EXPECT_EQ(n, 3);
}

}  // namespace
