#pragma once
// A delayed call: a tween of no length that runs one function when it is reached.
#include <functional>

#include "platform/tween/TweenCore.h"

namespace platform {

class CallTweenCore final : public TweenCore {
public:
    explicit CallTweenCore(std::function<void()> fn);

    void Rewind() override;

protected:
    void Apply(double eased, int64_t loop) override;
    void Release() override { fn_ = nullptr; }

private:
    std::function<void()> fn_;
    bool called_ = false;  // once per pass, however often a sequence shows it
};

}  // namespace platform
