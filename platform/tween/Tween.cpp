/*
 * Passes handle calls on to the shared core, which the handle holds only weakly and so never keeps
 * alive. Calls that reach a live tween go through Live(), which turns a missing or killed core
 * into null, and the methods then do nothing or return zero or false.
 */
#include "platform/tween/Tween.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"

namespace platform {

std::shared_ptr<TweenCore> Tween::core() const { return core_.lock(); }

// The returned pointer keeps the core alive during the call, even if a callback kills the tween.
// Settings that also suit a child pass no control name; the others pass one and are refused when
// there is a parent.
std::shared_ptr<TweenCore> Tween::Live(const char* control) const {
    std::shared_ptr<TweenCore> core = core_.lock();
    if (!core || core->killed()) return nullptr;
    if (control && core->parent()) {
        Log::Warning(std::string("Tween: ") + control + " has no effect on a tween inside a sequence");
        return nullptr;
    }
    return core;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Live()) core->SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto core = Live();
    // A dead tween stays silent here; only a refusal by a live core is logged.
    if (core && !core->SetDelay(seconds)) {
        Log::Warning("Tween: SetDelay only works before the tween starts and outside a sequence");
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto core = Live();
    if (core && !core->SetLoops(loops, type)) Log::Warning("Tween: SetLoops has no effect inside a sequence");
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto core = Live("SetUnscaled")) core->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto core = Live()) core->SetOnComplete(std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto core = Live()) core->SetOnUpdate(std::move(fn));
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (auto core = Live()) core->SetTarget(target);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Live("Kill")) core->Kill(complete);
}

void Tween::Pause() {
    if (auto core = Live("Pause")) core->SetPaused(true);
}

void Tween::Play() {
    if (auto core = Live("Play")) core->SetPaused(false);
}

bool Tween::IsActive() const { return Live() != nullptr; }

// Also true while the delay runs, since only the paused flag is read.
bool Tween::IsPlaying() const {
    auto core = Live();
    return core && !core->paused();
}

float Tween::Duration(bool includeLoops) const {
    auto core = Live();
    if (!core) return 0.f;
    if (!includeLoops) return static_cast<float>(core->duration());
    // Tested before the product, as endless is stored as -1 and would give a negative length. The
    // delay is left out: 2 s with three loops gives 6.
    if (core->loops() < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core->duration() * core->loops());
}

float Tween::Elapsed(bool includeLoops) const {
    auto core = Live();
    if (!core) return 0.f;
    // For three loops of 2 s after a 1 s delay, a playhead at 6 gives 5 over all loops and 1 in
    // the current loop.
    return static_cast<float>(includeLoops ? core->played() : core->playedInLoop());
}

}  // namespace platform
