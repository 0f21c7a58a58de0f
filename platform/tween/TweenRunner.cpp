#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace platform {
namespace {

// Killed, finished and moved into a sequence: no longer the runner's to drive.
bool Driven(const TweenCore& t) { return !t.killed() && t.parent() == nullptr; }

}  // namespace

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    ++updating_;
    // Index loop over the tweens present at the start: callbacks may add more.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];  // stays alive through its callbacks
        if (!Driven(*tween)) continue;
        tween->Advance(tween->unscaled() ? unscaledDt : scaledDt);
    }
    --updating_;
    Compact();
}

template <class Match>
int TweenRunner::KillMatching(Match match, bool complete) {
    ++updating_;
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    int count = 0;
    for (auto& tween : snapshot) {
        // Re-checked each time: an earlier completion may have killed this one.
        if (!Driven(*tween) || !match(*tween)) continue;
        tween->Kill(complete);
        ++count;
    }
    --updating_;
    Compact();
    return count;
}

int TweenRunner::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenRunner::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillMatching([target](const TweenCore& t) { return t.IsTargeting(target); }, complete);
}

bool TweenRunner::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& t) { return Driven(*t) && t->IsTargeting(target); });
}

size_t TweenRunner::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Driven(*t); }));
}

void TweenRunner::Compact() {
    if (updating_ > 0) return;
    std::erase_if(tweens_, [](const auto& t) { return !Driven(*t); });
}

}  // namespace platform
