#pragma once
// Owns the running tweens; the engine updates it once per frame, after routines
// and named calls and before the late-frame callbacks. Tweens run in creation
// order; a tween created during the update first runs in the next frame.
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class Object;
class TweenCore;

class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Update(float scaledDt, float unscaledDt);

    // With complete each tween first jumps to its end and fires OnComplete;
    // without, it stops where it is. Both return how many were running.
    int KillAll(bool complete = false);
    int Kill(const Object* target, bool complete = false);
    bool IsTweening(const Object* target) const;

    // Tweens the runner drives itself (not those inside sequences).
    size_t activeCount() const;

    void Add(std::shared_ptr<TweenCore> tween);

private:
    template <class Match>
    int KillMatching(Match match, bool complete);
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int updating_ = 0;
};

}  // namespace platform
