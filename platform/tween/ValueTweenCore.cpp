/*
 * Blends two numbers by the eased fraction, shifts the result by the whole change for each loop
 * increment, and passes it to the setter.
 */
#include "platform/tween/ValueTweenCore.h"

#include <utility>

namespace platform {

ValueTweenCore::ValueTweenCore(double from, double to, float duration, std::function<void(double)> onValue)
    : TweenCore(duration), from_(from), to_(to), onValue_(std::move(onValue)) {}

void ValueTweenCore::Apply(double eased, int64_t loop) {
    if (!onValue_) return;
    // From 10 to 20 at eased 0.5 with one increment: 5 + 10 + 10 = 25.
    double value = from_ * (1.0 - eased) + to_ * eased + (to_ - from_) * Increments(loop);
    auto setter = onValue_;  // the setter may kill this tween
    setter(value);
}

}  // namespace platform
