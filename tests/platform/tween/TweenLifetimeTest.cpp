// Loops, killing, pausing, dead handles and what callbacks may do meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "TweenScene.h"

namespace platform::tween_test {
namespace {

using TweenLoops = TweenScene;
using TweenKill = TweenScene;
using TweenCallbacks = TweenScene;

// One loop setup with its expected values. At 1.25 s the second loop is a quarter done: Restart
// gives 0.25, Yoyo 1 - 0.25 = 0.75 and Incremental 1 + 0.25 = 1.25.
struct LoopRow {
    const char* name;
    int loops;
    LoopType type;
    float atOneAndAQuarter;  // value 1.25 s in
    // Yoyo ends at 0 after an even number of loops and at 1 after an odd one; Incremental adds the
    // whole range once per loop.
    float final;
};

// A linear value 0 -> 1 over 1 s.
constexpr LoopRow kLoopRows[] = {
    {"restart twice", 2, LoopType::Restart, 0.25f, 1.f},
    {"yoyo twice", 2, LoopType::Yoyo, 0.75f, 0.f},
    {"yoyo three times", 3, LoopType::Yoyo, 0.75f, 1.f},
    {"incremental twice", 2, LoopType::Incremental, 1.25f, 2.f},
};

TEST_F(TweenLoops, CountAndFinalValueByLoopType) {
    for (const LoopRow& row : kLoopRows) {
        SCOPED_TRACE(row.name);
        float value = -1.f;
        int completions = 0;
        // The callbacks hold references to locals of this iteration, so the tween has to finish
        // before the row ends.
        Tweens::Float(0.f, 1.f, 1.f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(row.loops, row.type)
            .OnComplete([&] { ++completions; });
        Quarters(5);
        EXPECT_FLOAT_EQ(value, row.atOneAndAQuarter);
        // Together with the five frames above this makes 4 * loops - 1, one short of the end: 7 of
        // 8 for two loops, 11 of 12 for three. The single frame after it must then complete the
        // tween.
        Quarters(4 * row.loops - 6);
        EXPECT_EQ(completions, 0);
        Quarters(1);
        EXPECT_FLOAT_EQ(value, row.final);
        EXPECT_EQ(completions, 1);
        Quarters(4);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenLoops, OneLongFrameCrossesSeveralLoops) {
    Tweens::Move(transform(), {1.f, 0.f, 0.f}, 0.1f).SetLoops(3, LoopType::Incremental);
    engine.Frame(Steps::kQuarter);  // 2.5 loops in one frame
    EXPECT_NEAR(transform().position().x, 2.75f, 1e-4f);  // 2 + OutQuad(0.5)
    // The clock is now at 0.5 s, past the total of 0.3 s, and the value stops at three increments.
    engine.Frame(Steps::kQuarter);
    EXPECT_NEAR(transform().position().x, 3.f, 1e-5f);
}

TEST_F(TweenLoops, EndlessLoopsRunUntilCompletedAtTheEndOfALoop) {
    int completions = 0;
    Tween t = Tweens::Move(transform(), {2.f, 0.f, 0.f}, 1.f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completions; });
    // Ten loops are done and the eleventh runs forward again, so completing jumps to its end at x
    // = 2. An endless tween has no last loop to jump to.
    engine.RunFor(10.25f);
    EXPECT_TRUE(t.IsActive());
    t.Complete();
    EXPECT_EQ(transform().position(), Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKill, WithoutCompletingItStopsWhereItIs) {
    int completions = 0;
    Tween t = Tweens::Move(transform(), {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Quarters(1);
    t.Kill();
    Quarters(4);
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKill, CompletingJumpsToTheEndAndFiresOnce) {
    int completions = 0;
    Tween t = Tweens::Move(transform(), {4.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completions; });
    Quarters(1);
    t.Kill(true);
    EXPECT_EQ(transform().position(), Vector3(4.f, 0.f, 0.f));
    EXPECT_EQ(completions, 1);
    // The handle is dead after the first Kill, so neither completing again nor calling Complete
    // may fire the callback a second time.
    t.Kill(true);
    t.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenKill, CompletingDuringTheDelayJumpsToTheEnd) {
    // The start value differs from any expected position, so a missing OnUpdate would show. No
    // frame runs in this test: Complete alone has to skip the delay, write the end position and
    // then call OnUpdate, which already sees it.
    Vector3 seen{-1.f};
    Tween t = Tweens::Move(transform(), {4.f, 0.f, 0.f}, 1.f)
                  .SetDelay(2.f)
                  .OnUpdate([&] { seen = transform().position(); });
    transform().SetPosition({1.f, 5.f, 0.f});
    t.Complete();
    EXPECT_EQ(transform().position(), Vector3(4.f, 0.f, 0.f));
    EXPECT_EQ(seen, Vector3(4.f, 0.f, 0.f));
}

TEST_F(TweenKill, ByTargetKillsOnlyThatObjectsTweens) {
    GameObject* other = GameObject::Create("other");
    int completions = 0;
    Tweens::Move(transform(), {1.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completions; });
    Tweens::Scale(transform(), 2.f, 1.f).OnComplete([&] { ++completions; });
    // A value tween has no object of its own; SetTarget is what makes it count among the tweens of
    // go.
    Tweens::Float(0.f, 1.f, 1.f, nullptr).SetTarget(go).OnComplete([&] { ++completions; });
    Tween untouched = Tweens::Move(other->transform(), {1.f, 0.f, 0.f}, 1.f);
    Quarters(1);
    EXPECT_TRUE(Tweens::IsTweening(go));
    EXPECT_TRUE(Tweens::IsTweening(transform()));

    // A transform and its game object name the same target, so this also finds the tween tied to
    // go. The result is the number of tweens killed: the move, the scale and the value tween.
    // After that, killing by go finds none left.
    EXPECT_EQ(Tweens::Kill(transform(), true), 3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(transform().localScale(), Vector3(2.f));
    EXPECT_FALSE(Tweens::IsTweening(go));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tweens::Kill(go), 0);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(untouched.IsActive());
}

TEST_F(TweenKill, KillAllCompletingRunsEveryCompletion) {
    int completions = 0;
    // With 5 s of delay and no frame run, none of these has started when KillAll completes them.
    for (int i = 0; i < 3; ++i) Tweens::Delayed(5.f, [] {}).OnComplete([&] { ++completions; });
    EXPECT_EQ(Tweens::KillAll(true), 3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenKill, ADestroyedTargetKillsItsTweensSilently) {
    int calls = 0;
    Handle<GameObject> handle(go);
    Tween move = Tweens::Move(transform(), {1.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++calls; });
    Tween value = Tweens::Float(0.f, 1.f, 1.f, [&](float) { ++calls; }).SetTarget(go);
    Quarters(1);
    // The value tween has already counted its first update. The reset makes the count cover only
    // what happens after Destroy, including the frame in which the object still exists.
    calls = 0;
    Destroy(go);
    Quarters(1);
    EXPECT_FALSE(handle);  // freed at the end of that frame
    Quarters(4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    move.Complete();  // a dead handle does nothing, and does not touch the freed object
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenKill, DeadAndEmptyHandlesDoNothing) {
    Tween empty;
    // The setters return a usable handle even when there is no tween behind it, so a chain needs
    // no checks between its calls.
    empty.SetEase(Ease::InSine).SetDelay(1.f).SetLoops(2).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.Duration(), 0.f);

    int completions = 0;
    Tween done = Tweens::Move(transform(), {1.f, 0.f, 0.f}, 0.25f).OnComplete([&] { ++completions; });
    Quarters(1);
    // The tween has completed, so the new loop count and callback have nothing to attach to. If
    // the callback were accepted, the count would no longer be 1.
    done.SetLoops(3).OnComplete([&] { completions += 10; }).Play();
    done.Complete();
    Quarters(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(done);
}

TEST_F(TweenKill, PauseHoldsThePlayheadAndPlayResumes) {
    Tween t = Tweens::Move(transform(), {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Quarters(1);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Two seconds pass, more than the 0.75 s left, so a playhead that kept running would finish
    // the move. After Play, one frame takes it from 0.25 to 0.5 s, at x = 2.
    Quarters(8);
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    t.Play();
    Quarters(1);
    EXPECT_EQ(transform().position(), Vector3(2.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(t.Duration(), 1.f);
}

TEST_F(TweenCallbacks, ATweenStartedInOnCompleteRunsToItsEnd) {
    int second = 0;
    Tweens::Move(transform(), {1.f, 0.f, 0.f}, 0.5f).OnComplete([&] {
        Tweens::Move(transform(), {1.f, 3.f, 0.f}, 0.5f).OnComplete([&] { ++second; });
    });
    // The first move ends in this second frame and its callback adds the next tween while the
    // runner is updating. The new tween does not advance in that frame, so y is still 0, and it
    // needs the two frames that follow.
    Quarters(2);
    EXPECT_EQ(transform().position(), Vector3(1.f, 0.f, 0.f));
    Quarters(2);
    EXPECT_EQ(transform().position(), Vector3(1.f, 3.f, 0.f));
    EXPECT_EQ(second, 1);
}

TEST_F(TweenCallbacks, UpdatesRunInCreationOrder) {
    std::vector<int> order;
    // The id is captured by value because the loop variable is gone by the time the callbacks run.
    for (int id = 0; id < 3; ++id) Tweens::Float(0.f, 1.f, 1.f, [&order, id](float) { order.push_back(id); });
    Quarters(2);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST_F(TweenCallbacks, ATweenMayKillItselfOrALaterOneWhileUpdating) {
    int laterUpdates = 0;
    int completions = 0;
    // Both handles are declared first so that the callback can refer to them. Creating a tween
    // does not update it, so they are assigned before the first frame calls OnUpdate.
    Tween self;
    Tween later;
    self = Tweens::Float(0.f, 1.f, 1.f, nullptr).OnComplete([&] { ++completions; }).OnUpdate([&] {
        self.Kill();
        later.Kill();
    });
    later = Tweens::Float(0.f, 1.f, 1.f, [&](float) { ++laterUpdates; });
    Quarters(4);
    // The later tween is killed in the same frame before its turn, so it must not get even one
    // update.
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenCallbacks, CompletingItselfFromOnUpdateFiresOnCompleteOnce) {
    int completions = 0;
    Tween t;
    t = Tweens::Move(transform(), {2.f, 0.f, 0.f}, 1.f)
            .OnUpdate([&] { t.Complete(); })
            .OnComplete([&] { ++completions; });
    Quarters(1);
    EXPECT_EQ(transform().position(), Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCallbacks, KillAllFromInsideACallbackStopsEverything) {
    int updates = 0;
    Tweens::Float(0.f, 1.f, 1.f, [&](float) {
        ++updates;
        Tweens::KillAll();
        Tweens::Delayed(0.f, [&] { ++updates; });  // started after the kill: runs next frame
    });
    Tweens::Float(0.f, 1.f, 1.f, [&](float) { ++updates; });
    engine.Frame(Steps::kQuarter);
    // Only the first setter has run: the second tween was killed before its turn, and the call
    // created after KillAll waits despite its zero delay. That call brings the count to 2 in the
    // next frame, and since the first tween is dead no further ones are created.
    EXPECT_EQ(updates, 1);
    Quarters(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(runner().activeCount(), 0u);
}

}  // namespace
}  // namespace platform::tween_test
