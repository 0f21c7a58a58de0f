#pragma once
// Runs a plain number from one value to another and hands each value to a setter.
#include <functional>

#include "platform/tween/TweenCore.h"

namespace platform {

class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(double from, double to, float duration, std::function<void(double)> onValue);

protected:
    void Apply(double eased, int64_t loop) override;
    void Release() override { onValue_ = nullptr; }

private:
    double from_;
    double to_;
    std::function<void(double)> onValue_;
};

}  // namespace platform
