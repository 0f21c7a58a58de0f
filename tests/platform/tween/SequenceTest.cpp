// Sequences: placement of tweens, intervals and callbacks on one timeline.
#include <gtest/gtest.h>

#include <vector>

#include "TweenScene.h"

namespace platform::tween_test {
namespace {

class TweenSequence : public TweenScene {
protected:
    std::vector<float> calls;  // engine time of each callback
    // Quarter-second frames add up without rounding, so tests can compare these times exactly.
    void Record() { calls.push_back(Time::time()); }
    // Linear easing lets expected positions be worked out by simple proportion. The tween is
    // created on the runner like any other and leaves it when a sequence takes it in.
    Tween Line(Vector3 to, float seconds) { return Tweens::Move(transform(), to, seconds).SetEase(Ease::Linear); }
};

// The first move fills 0 to 1 s and the joined scale 0 to 0.5 s beside it. The interval runs to
// 1.5 s, where the callback sits, and the last move ends at 2.5 s. Join starts with the previously
// appended tween and does not lengthen the timeline here.
TEST_F(TweenSequence, AppendJoinIntervalAndCallbackFollowOneTimeline) {
    GameObject* other = GameObject::Create("other");
    int completions = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Line({1.f, 0.f, 0.f}, 1.f))
        .Join(Tweens::Scale(other->transform(), 3.f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Record(); })
        .Append(Line({1.f, 2.f, 0.f}, 1.f))
        .OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(runner().activeCount(), 1u);  // the children left the runner

    Quarters(2);
    ExpectNear(transform().position(), {0.5f, 0.f, 0.f});
    EXPECT_EQ(other->transform().localScale(), Vector3(3.f));
    Quarters(3);  // 1.25 s: inside the interval
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    // Moved before the last move is reached: it starts from here.
    transform().SetPosition({1.f, 1.f, 0.f});
    // Half of the last move has passed, so y is halfway from 1 to 2. Had the start been captured
    // while building the sequence, y would not be 1.5.
    Quarters(3);  // 2.0 s
    EXPECT_EQ(calls, (std::vector<float>{1.5f}));
    ExpectNear(transform().position(), {1.f, 1.5f, 0.f});
    EXPECT_EQ(completions, 0);
    Quarters(2);
    EXPECT_EQ(transform().position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
}

// Before the prepend, the callback is at 0.25 s, the move at 0.5 to 1 s and the appended callback
// at 1 s. PrependInterval shifts them all by 0.5 s, giving 0.75, 1 to 1.5 and 1.5. The callback
// inserted at 0 comes after the shift and therefore stays at 0.
TEST_F(TweenSequence, InsertAndPrependIntervalPlaceByTime) {
    std::vector<int> order;
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.25f, [&] { order.push_back(1); })
        .Insert(0.5f, Line({2.f, 0.f, 0.f}, 0.5f))
        .AppendCallback([&] { order.push_back(2); })
        .PrependInterval(0.5f)
        .InsertCallback(0.f, [&] { order.push_back(0); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    engine.Frame(Steps::kQuarter);
    EXPECT_EQ(order, (std::vector<int>{0}));
    Quarters(2);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    Quarters(1);  // 1.0 s: the move starts
    ExpectNear(transform().position(), Vector3(0.f));
    Quarters(1);
    ExpectNear(transform().position(), {1.f, 0.f, 0.f});
    Quarters(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(transform().position(), Vector3(2.f, 0.f, 0.f));
}

TEST_F(TweenSequence, RestartLoopsReplayChildrenFromTheirStartValues) {
    int completions = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Line({1.f, 0.f, 0.f}, 0.5f))
        .AppendCallback([this] { Record(); })
        .Append(Line({1.f, 1.f, 0.f}, 0.5f))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    // The second loop begins again from the origin recorded in the first, so x is 0.5 halfway
    // through the first move. Reading the start afresh would begin at (1, 1, 0), where the first
    // loop ended.
    Quarters(5);  // 0.25 s into the second loop
    ExpectNear(transform().position(), {0.5f, 0.f, 0.f});
    Quarters(3);
    EXPECT_EQ(transform().position(), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(calls, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequence, ALongFramePassesEveryLoopEnd) {
    int ends = 0;
    int completions = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.3f).AppendCallback([&] { ++ends; }).SetLoops(3).OnComplete([&] { ++completions; });
    engine.Frame(Steps::kQuarter);
    // The clock goes from 0.25 to 1 s and crosses the loop ends at 0.3, 0.6 and 0.9 s. The
    // callback has to run for each end crossed, not once per frame, while OnComplete waits for the
    // last.
    engine.Frame(0.75f);  // the first end and two more loops at once
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequence, ACallbackMayCompleteItsSequence) {
    int completions = 0;
    Sequence s = Tweens::NewSequence();
    // Complete is called while the sequence is itself being advanced, and s is captured by
    // reference because the handle has to be reached from inside. The nested call plays out the
    // whole timeline, including the callback at 1 s that this 0.25 s frame would not reach. When
    // the outer update resumes, it must not run those callbacks or the completion again.
    s.InsertCallback(0.f, [&] { s.Complete(); })
        .InsertCallback(0.1f, [this] { Record(); })
        .Insert(0.f, Line({1.f, 0.f, 0.f}, 1.f))
        .InsertCallback(1.f, [this] { Record(); })
        .OnComplete([&] { ++completions; });
    engine.Frame(Steps::kQuarter);
    EXPECT_EQ(calls.size(), 2u);  // each callback once, in time order
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, YoyoLoopsPlayBackToTheStart) {
    // The nonzero z shows that the way back ends at the recorded start and not at the origin.
    transform().SetPosition({0.f, 0.f, 5.f});
    Sequence s = Tweens::NewSequence();
    s.Append(Line({1.f, 0.f, 5.f}, 0.5f)).Append(Line({1.f, 1.f, 5.f}, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // At 1.25 s the playhead is 0.25 s into the return, which is 0.75 s on the forward timeline.
    // That is the middle of the second move, so y is 0.5.
    Quarters(5);  // going back through the second move
    ExpectNear(transform().position(), {1.f, 0.5f, 5.f});
    Quarters(3);
    EXPECT_EQ(transform().position(), Vector3(0.f, 0.f, 5.f));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, SequencesNestAndDelayedChildrenWaitInside) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Line({1.f, 0.f, 0.f}, 0.5f)).AppendCallback([this] { Record(); });
    Sequence outer = Tweens::NewSequence();
    // The inner sequence occupies 0.25 to 0.75 s and its callback fires at its end. The delayed
    // call counts its 0.25 s from where it was appended, so it fires at 1 s.
    outer.AppendInterval(0.25f).Append(inner).Append(Tweens::Delayed(0.25f, [this] { Record(); }));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.f);
    Quarters(4);
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(calls, (std::vector<float>{0.75f, 1.f}));
}

TEST_F(TweenSequence, CompletingRunsTheRestAndKillingWithoutDoesNot) {
    int completions = 0;
    Sequence done = Tweens::NewSequence();
    done.Append(Line({1.f, 0.f, 0.f}, 1.f)).AppendCallback([this] { Record(); }).OnComplete([&] { ++completions; });
    Quarters(1);
    // Completing plays the remaining timeline, so the appended callback runs as well as
    // OnComplete.
    done.Kill(true);
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(completions, 1);

    Sequence stopped = Tweens::NewSequence();
    stopped.Append(Line({3.f, 0.f, 0.f}, 1.f)).AppendCallback([this] { Record(); }).OnComplete([&] { ++completions; });
    // This move starts at x = 1, where the completed sequence left the object, so half of the way
    // to 3 is 2. The counters keep their values from the first part, which shows that a plain Kill
    // adds no call.
    Quarters(2);
    stopped.Kill();
    Quarters(4);
    EXPECT_EQ(transform().position(), Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequence, AChildWhoseObjectDiesIsSkippedAndTheRestPlaysOn) {
    GameObject* doomed = GameObject::Create("doomed");
    int completions = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(doomed->transform(), {1.f, 0.f, 0.f}, 0.5f))
        .Append(Line({2.f, 0.f, 0.f}, 0.5f))
        .OnComplete([&] { ++completions; });
    Quarters(1);
    Destroy(doomed);
    // The dead child keeps its 0.5 s slot on the timeline. The second move still starts at 0.5 s
    // and ends at 1 s, and the sequence completes as usual.
    Quarters(3);
    EXPECT_EQ(transform().position(), Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequence, ASequenceTargetKillsItSilentlyWithTheObject) {
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    // SetTarget ties the sequence to an object even though it holds no tween of that object. Both
    // callbacks share one counter, so a single call of either would fail the test.
    s.AppendInterval(0.5f).AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; }).SetTarget(go);
    Quarters(1);
    EXPECT_TRUE(Tweens::IsTweening(go));
    Destroy(go);
    Quarters(4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, RefusesWhatWouldBreakTheTimeline) {
    WarningCapture warnings;
    Tween running = Line({1.f, 0.f, 0.f}, 1.f);
    // This frame makes the first tween run on its own, which is what rules it out as a child
    // below.
    engine.Frame(Steps::kQuarter);
    Sequence s = Tweens::NewSequence();
    s.Append(running);  // already playing on its own
    s.Append(s);        // itself
    Tween child = Tweens::Float(0.f, 1.f, 1.f, nullptr);
    s.Append(child);
    child.Kill();  // a child is driven by its sequence alone
    EXPECT_TRUE(child.IsActive());
    // One warning each for the running tween, the sequence itself and the Kill on a child. Only
    // the last Append is accepted, so the duration is that child's 1 s.
    EXPECT_EQ(warnings.messages().size(), 3u);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_TRUE(running.IsActive());

    engine.Frame(Steps::kQuarter);
    s.AppendInterval(1.f);  // too late: the sequence runs
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_EQ(warnings.messages().size(), 4u);
}

TEST_F(TweenSequence, AnEmptySequenceCompletesOnItsFirstUpdate) {
    int completions = 0;
    Tweens::NewSequence().InsertCallback(0.f, [this] { Record(); }).OnComplete([&] { ++completions; });
    // The timeline has zero length, so one frame must both run the callback at 0 and complete,
    // without dividing by the duration or looping on.
    engine.Frame(Steps::kQuarter);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace platform::tween_test
