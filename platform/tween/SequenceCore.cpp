/*
 * Collects tweens and callbacks as timed entries until the first update, then plays them by moving
 * a playhead over the list. Placing an entry stretches the duration; Begin sorts the entries, and
 * Apply turns progress into sequence time and hands the stretch since shown_ to Forward or
 * Backward. A callback may kill the sequence in the middle of a pass, which empties entries_, so
 * both passes check killed() after each entry.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Below zero, so that the first forward pass starts before time 0 and a callback placed at 0 still
// satisfies from < e.at.
constexpr double kBeforeStart = -1.0;
}

// Linear by default: an eased sequence would also bend its intervals and callbacks.
SequenceCore::SequenceCore() : TweenCore(0.0, Ease::Linear) {}

bool SequenceCore::Editable(const char* what) const {
    if (killed()) return false;
    if (started()) {
        Log::Warning(std::string("Sequence: ") + what + " after the sequence started is ignored");
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween || tween->killed()) {
        Log::Warning("Sequence: a dead tween cannot be added");
        return false;
    }
    if (tween->parent()) {
        Log::Warning("Sequence: the tween is already inside a sequence");
        return false;
    }
    // With an inner sequence inside an outer one, inner.Append(outer) passes the parent check
    // above, as the outer has no parent. Only this walk up the parents finds the cycle.
    for (const TweenCore* s = this; s; s = s->parent()) {
        if (s == tween.get()) {
            Log::Warning("Sequence: a sequence cannot contain itself");
            return false;
        }
    }
    if (!tween->untouched()) {
        Log::Warning("Sequence: a tween that already runs cannot be added");
        return false;
    }
    return true;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable("adding a tween") || !Accepts(tween)) return false;
    if (tween->loops() < 0) {
        Log::Warning("Sequence: endless loops inside a sequence play once");
        // Must come before totalTime() is read below, which would be infinite and make the whole
        // sequence endless.
        tween->ForceFiniteLoops();
    }
    tween->AttachTo(this);  // the runner stops driving it
    at = std::max(0.0, at);
    // A tween with 0.5 s delay and two loops of 1 s, placed at 2, ends at 4.5. SetDelay and
    // SetLoops refuse a tween that has a parent, so neither can change later.
    Entry entry{tween, nullptr, at, at + tween->totalTime()};
    entries_.push_back(std::move(entry));
    lastPlaced_ = at;
    Extend(entries_.back().end);
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Place(duration(), tween); }
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Place(lastPlaced_, tween); }
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) { return Place(at, tween); }

bool SequenceCore::AppendInterval(double seconds) {
    if (!Editable("AppendInterval")) return false;
    // Taken before the duration grows, so a following Join starts together with the interval. The
    // interval itself is only added duration, not an entry.
    lastPlaced_ = duration();
    Extend(duration() + std::max(0.0, seconds));
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!Editable("PrependInterval")) return false;
    seconds = std::max(0.0, seconds);
    for (Entry& e : entries_) {
        e.at += seconds;
        e.end += seconds;
    }
    lastPlaced_ += seconds;
    Extend(duration() + seconds);
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> fn) { return InsertCallback(duration(), std::move(fn)); }

bool SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    if (!Editable("adding a callback") || !fn) return false;
    at = std::max(0.0, at);
    // lastPlaced_ stays as it is, so a Join after a callback still lines up with the last tween or
    // interval.
    entries_.push_back(Entry{nullptr, std::move(fn), at, at});
    Extend(at);
    return true;
}

void SequenceCore::Extend(double end) { SetDuration(std::max(duration(), end)); }

// Played in start-time order (stable for equal times), so of two children on one
// property the later one wins going forwards and the earlier one going back.
void SequenceCore::Begin() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
}

void SequenceCore::Apply(double eased, int64_t loop) {
    // An ease that overshoots is held at the ends: progress 1.1 on a 4 s sequence shows 4 s.
    double now = std::clamp(eased * duration(), 0.0, duration());
    if (loop != shownLoop_) {
        // Restart and incremental loops replay the children from their start values;
        // yoyo loops just play on backwards or forwards.
        if (loopType() != LoopType::Yoyo) RewindChildren();
        shownLoop_ = loop;
    }
    double from = shown_;
    shown_ = now;  // set first: a callback completing the sequence continues from here
    if (now > from) {
        Forward(from, now);
    } else if (now < from) {
        Backward(from, now);
    }
}

// Covers the times after from, up to and including to. Steps 0.9 to 1.0 and 1.0 to 1.1 thus fire a
// callback at 1.0 once, in the first.
void SequenceCore::Forward(double from, double to) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.call) {
            if (from < e.at && e.at <= to) {
                // Copied because a kill from inside the callback clears entries_ and would destroy
                // the function while it runs; the child below is held for the same reason.
                auto call = e.call;
                call();
            }
        } else if (to >= e.at && !(from >= e.end && e.tween->completed())) {
            auto child = e.tween;
            child->GoTo(std::min(to, e.end) - e.at);
        }
        if (killed()) return;  // a callback killed the sequence; entries_ is gone
    }
}

// Covers the times from to, inclusive, up to but without from. In a 4 s yoyo a callback at 4 fires
// on the way forwards and not again at the turn. Later entries go first, so the earlier child
// writes last.
void SequenceCore::Backward(double from, double to) {
    // A child already back at its end state stays there.
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        if (e.call) {
            if (to <= e.at && e.at < from) {
                auto call = e.call;
                // Unstarted children are skipped below, as they have read no start values to go
                // back to.
                call();
            }
        } else if (e.tween->started() && from > e.at && to < e.end) {
            auto child = e.tween;
            child->GoTo(std::clamp(to, e.at, e.end) - e.at);
        }
        if (killed()) return;
    }
}

void SequenceCore::RewindChildren() {
    // Last to first, so that where children share a property the start value of the earliest is
    // the one left standing.
    for (size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].tween) entries_[i].tween->Rewind();
    }
    shown_ = kBeforeStart;
}

void SequenceCore::Rewind() {
    RewindChildren();
    // Matches the loop 0 set by ResetPlayhead, so the next Apply in loop 0 does not rewind the
    // children again.
    shownLoop_ = 0;
    ResetPlayhead();
}

void SequenceCore::Release() { entries_.clear(); }

}  // namespace platform
