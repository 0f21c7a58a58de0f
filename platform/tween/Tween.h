#pragma once
// Handle to a running tween. Copies share one tween; once it is killed or has
// completed (and been removed) every call does nothing and reads as inactive.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Object;
class TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts (and reads its start values); only
    // before its first update.
    Tween& SetDelay(float seconds);
    // Total number of plays; -1 repeats for ever. 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (ignores the time scale).
    Tween& SetUnscaled(bool unscaled);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    // The tween is killed silently when this object dies; Kill-by-target finds it.
    Tween& SetTarget(Object* target);

    // With complete it jumps to the end value and fires OnComplete first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one loop, or of all loops (infinity when endless).
    float Duration(bool includeLoops = false) const;
    // Seconds played after the delay, in the current loop or over all loops.
    float Elapsed(bool includeLoops = false) const;

    explicit operator bool() const { return IsActive(); }

    // The shared state, for the runner and sequences.
    std::shared_ptr<TweenCore> core() const;

private:
    // The live core, or none; `control` refuses (and logs) tweens inside a sequence.
    std::shared_ptr<TweenCore> Live(const char* control = nullptr) const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace platform
