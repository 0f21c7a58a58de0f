#pragma once
// A timeline of tweens and callbacks driven as one tween. Children are placed
// at start times; the sequence moves each child's playhead with its own, so a
// child reads its start values when the sequence reaches it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each returns false (after logging why) when it changes nothing.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(double at, std::function<void()> fn);

    void Rewind() override;

protected:
    void Begin() override;
    void Apply(double eased, int64_t loop) override;
    void Release() override;

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> call;
        double at = 0.0;
        double end = 0.0;
    };

    bool Editable(const char* what) const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    bool Place(double at, const std::shared_ptr<TweenCore>& tween);
    void RewindChildren();
    void Forward(double from, double to);
    void Backward(double from, double to);
    void Extend(double end);

    std::vector<Entry> entries_;
    double lastPlaced_ = 0.0;   // start of the last tween or interval: where Join goes
    double shown_ = -1.0;       // sequence time shown last; below 0 before the start
    int64_t shownLoop_ = 0;
};

}  // namespace platform
