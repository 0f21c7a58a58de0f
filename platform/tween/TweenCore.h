#pragma once
// Shared state of one tween: settings, playhead and callbacks. The `Tween`
// handle, the runner and a parent sequence all point at one core; subclasses
// say what a value at some eased progress means (a position, a number, a call).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class SequenceCore;

struct TweenTiming {
    // A playhead this close to the end counts as the end, so 60 frames of
    // 1/60 s finish a one-second tween on the 60th frame despite rounding.
    static constexpr double kEndTolerance = 1e-5;
    // One update replays at most this many whole loops of a very short tween.
    static constexpr int64_t kMaxLoopsPerUpdate = 1000;
    // Larger loop counts are clamped (an endless tween over a very long session).
    static constexpr double kMaxLoopIndex = 1e15;
};

class TweenCore {
public:
    explicit TweenCore(double duration, Ease ease = EaseConstants::kDefault);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Delay and loops fail (false) once they can no longer apply.
    void SetEase(Ease ease) { ease_ = ease; }
    bool SetDelay(double delay);
    bool SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetPaused(bool paused) { paused_ = paused; }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    // The object whose death kills the tween silently and that Kill-by-target matches.
    void SetTarget(Object* target);

    bool unscaled() const { return unscaled_; }
    bool paused() const { return paused_; }
    LoopType loopType() const { return loopType_; }
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    int loops() const { return loops_; }
    // Delay plus every loop; infinity for endless loops.
    double totalTime() const;
    // Seconds played after the delay, all loops included.
    double played() const;
    // Seconds into the current loop.
    double playedInLoop() const;

    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool untouched() const { return !started_ && position_ <= 0.0; }
    bool IsTargeting(const Object* object) const;
    SequenceCore* parent() const { return parent_; }

    // One clock step of a tween the runner drives; a finished tween is killed.
    void Advance(float dt);
    // Moves the playhead to t seconds after creation (delay included), applying
    // the value and firing callbacks. Sequences drive their children with it.
    void GoTo(double t);
    // Back to the start values without callbacks (a sequence restarting a loop).
    virtual void Rewind();
    // Stops the tween; with complete it first jumps to the end and fires OnComplete.
    void Kill(bool complete);

    // Bookkeeping of sequences: a tween with a parent is no longer the runner's.
    void AttachTo(SequenceCore* parent) { parent_ = parent; }
    void ForceFiniteLoops();

protected:
    // Reads the start values; runs once, when the delay is over.
    virtual void Begin() {}
    // Shows the eased progress of loop `loop` (0-based); double so that a long
    // linear sequence lands its children on their exact start times.
    virtual void Apply(double eased, int64_t loop) = 0;
    // False once the thing the tween writes to is gone.
    virtual bool Writable() const { return true; }
    // Drops what subclasses captured, so a kill frees it at once.
    virtual void Release() {}

    void SetDuration(double duration) { duration_ = duration; }
    // How many whole changes an incremental loop adds on top of the first.
    float Increments(int64_t loop) const;
    void ResetPlayhead();

private:
    bool Alive() const;
    void Step(double t);
    std::pair<int64_t, double> Locate(double played) const;
    double EasedAt(int64_t loop, double fraction) const;
    bool CatchUpLoops(int64_t loop);
    void CompleteNow();
    void Finish();
    static void Fire(const std::function<void()>& fn);

    double duration_ = 0.0;
    double delay_ = 0.0;
    double position_ = 0.0;  // playhead, delay included
    int loops_ = 1;           // below 0: endless
    int64_t lastLoop_ = -1;   // loop shown last; -1 before the first update
    int updateDepth_ = 0;
    Ease ease_;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool pendingComplete_ = false;  // asked to complete from inside its own update
    bool hasTarget_ = false;
    Handle<Object> target_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    SequenceCore* parent_ = nullptr;
};

}  // namespace platform
