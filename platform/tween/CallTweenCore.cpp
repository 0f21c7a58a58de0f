/*
 * Runs the stored function at most once until Rewind re-arms it.
 */
#include "platform/tween/CallTweenCore.h"

#include <utility>

namespace platform {

CallTweenCore::CallTweenCore(std::function<void()> fn) : TweenCore(0.0, Ease::Linear), fn_(std::move(fn)) {}

void CallTweenCore::Apply(double, int64_t) {
    if (called_ || !fn_) return;
    called_ = true;
    // The copy keeps the function alive if the call leads to Release, which clears fn_.
    auto call = fn_;
    call();
}

void CallTweenCore::Rewind() {
    if (!started()) return;
    called_ = false;
    ResetPlayhead();
}

}  // namespace platform
