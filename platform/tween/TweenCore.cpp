/*
 * Moves the playhead of one tween and turns it into eased progress for the subclass. Advance is
 * the runner's way in and GoTo the sequence's; both lead to Step, which finds the loop, shows loop
 * ends that were passed, applies the value and fires the callbacks. Callbacks may kill or complete
 * the tween at that moment, so Step checks killed_ after them and completion waits for the
 * outermost GoTo. Finish is the one place where a tween dies.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace platform {

// The comparison is also false for NaN, which becomes 0 like a negative duration.
TweenCore::TweenCore(double duration, Ease ease) : duration_(duration > 0.0 ? duration : 0.0), ease_(ease) {}

bool TweenCore::SetDelay(double delay) {
    if (parent_ || !untouched()) return false;
    delay_ = delay > 0.0 ? delay : 0.0;
    return true;
}

bool TweenCore::SetLoops(int loops, LoopType type) {
    if (parent_) return false;
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return true;
}

void TweenCore::ForceFiniteLoops() {
    if (loops_ < 0) loops_ = 1;
}

void TweenCore::SetTarget(Object* target) {
    hasTarget_ = target != nullptr;
    target_ = Handle<Object>(target);
}

bool TweenCore::IsTargeting(const Object* object) const {
    return object && hasTarget_ && target_.get() == object;
}

double TweenCore::totalTime() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

double TweenCore::played() const { return started_ ? std::max(0.0, position_ - delay_) : 0.0; }

double TweenCore::playedInLoop() const {
    if (!started_) return 0.0;
    return Locate(position_).second * duration_;
}

float TweenCore::Increments(int64_t loop) const {
    return loopType_ == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
}

// hasTarget_ tells a tween whose target died from one that never had a target; the handle alone
// could not.
bool TweenCore::Alive() const { return (!hasTarget_ || target_.Valid()) && Writable(); }

void TweenCore::Advance(float dt) {
    if (killed_) return;
    // Checked before the pause, so a paused tween also ends when its target dies.
    if (!Alive()) {
        Finish();
        return;
    }
    if (paused_) return;
    GoTo(position_ + std::max(0.0, static_cast<double>(dt)));
    // Only Advance finishes a completed tween. GoTo leaves it alive, so a sequence can still play
    // its child backwards or rewind it.
    if (completed_) Finish();
}

void TweenCore::GoTo(double t) {
    if (killed_) return;
    if (!Alive()) {
        Finish();  // the target died: silently, no callbacks
        return;
    }
    ++updateDepth_;
    Step(t);
    --updateDepth_;
    // Nested calls leave the pending completion to the outermost one. The flag is cleared first
    // because CompleteNow calls GoTo again.
    if (updateDepth_ == 0 && pendingComplete_ && !killed_) {
        pendingComplete_ = false;
        if (!completed_) CompleteNow();
        Finish();
    }
}

void TweenCore::Step(double t) {
    double total = totalTime();
    if (!(t > 0.0)) t = 0.0;
    // With a total of 1, a playhead at 0.999995 becomes exactly 1. An infinite total never
    // matches.
    if (t > total - TweenTiming::kEndTolerance) t = total;
    position_ = t;
    if (t < delay_) {
        Rewind();  // only a sequence moves a started tween back into its delay
        completed_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    auto [loop, fraction] = Locate(t);
    if (!CatchUpLoops(loop)) return;
    lastLoop_ = loop;
    Apply(EasedAt(loop, fraction), loop);
    if (killed_) return;
    Fire(onUpdate_);
    if (killed_) return;
    if (t < total) {
        // Lets OnComplete fire again when a sequence moves the tween back and then reaches the end
        // once more.
        completed_ = false;
        return;
    }
    if (completed_) return;
    // Set before the callback, so a Kill(true) from inside OnComplete finishes at once instead of
    // asking for a second completion.
    completed_ = true;
    Fire(onComplete_);
}

// Returns the loop and the fraction within it. A boundary belongs to the next loop: with loops of
// 2 s and no delay, 2.0 gives loop 1 at 0.0. Only the very end gives the last loop at 1.0, as does
// a zero duration, which could not be divided by.
std::pair<int64_t, double> TweenCore::Locate(double t) const {
    if (t >= totalTime() || duration_ <= 0.0) return {loops_ < 0 ? 0 : loops_ - 1, 1.0};
    double played = std::max(0.0, t - delay_);
    double index = std::clamp(std::floor(played / duration_), 0.0, TweenTiming::kMaxLoopIndex);
    auto loop = static_cast<int64_t>(index);
    // Rounding can push the index one past the last loop just before the end.
    if (loops_ >= 0 && loop >= loops_) return {loops_ - 1, 1.0};
    double fraction = (played - index * duration_) / duration_;
    return {loop, std::clamp(fraction, 0.0, 1.0)};
}

double TweenCore::EasedAt(int64_t loop, double fraction) const {
    bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Mirrored before easing, so a yoyo retraces the same values: loop 1 at 0.25 shows what loop 0
    // showed at 0.75.
    double t = backward ? 1.0 - fraction : fraction;
    if (ease_ == Ease::Linear) return t;
    return EaseValue(ease_, static_cast<float>(t));
}

// A frame that spans loop ends shows each end, so sequences fire the callbacks
// of every loop they pass and incremental loops land where they should.
bool TweenCore::CatchUpLoops(int64_t loop) {
    if (lastLoop_ < 0 || loop <= lastLoop_) return true;
    // Going from loop 0 to 3 shows the ends of 0, 1 and 2, and Step then shows loop 3. From 0 to
    // 5000 only the ends from 4000 on are shown.
    int64_t first = std::max(lastLoop_, loop - TweenTiming::kMaxLoopsPerUpdate);
    for (int64_t k = first; k < loop; ++k) {
        lastLoop_ = k;
        Apply(EasedAt(k, 1.0), k);
        if (killed_) return false;
    }
    return true;
}

void TweenCore::Rewind() {
    if (!started_) return;
    ResetPlayhead();
    Apply(EasedAt(0, 0.0), 0);
}

void TweenCore::ResetPlayhead() {
    // Not -1, which would make CatchUpLoops skip the loop ends passed by the next step.
    lastLoop_ = 0;
    completed_ = false;
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (updateDepth_ > 0) {
            pendingComplete_ = true;  // finished once its own update unwinds
            return;
        }
        CompleteNow();
    }
    Finish();
}

void TweenCore::CompleteNow() {
    if (loops_ < 0) {
        // An endless tween completes at the end of its current forward loop.
        int64_t loop = std::max<int64_t>(lastLoop_, 0);
        // A yoyo in loop 3 is on its way back, so loop 4 becomes the last and loops_ is 5; the
        // tween then ends on its goal. A finite count also gives GoTo a finite total.
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) ++loop;
        loops_ = static_cast<int>(std::min<int64_t>(loop + 1, INT_MAX));
    }
    GoTo(totalTime());
}

void TweenCore::Finish() {
    if (killed_) return;
    // Set first, so code that calls back while the captures below are destroyed already finds the
    // tween dead.
    killed_ = true;
    pendingComplete_ = false;
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    Release();
}

void TweenCore::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto call = fn;  // the callback may replace or drop its own slot
    call();
}

}  // namespace platform
