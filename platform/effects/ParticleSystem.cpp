/*
 * Derives the playing state from the clock when asked, with no update per frame. playing_ stays
 * true after a one-shot has run out; isPlaying compares the elapsed time as well.
 */
#include "platform/effects/ParticleSystem.h"

#include <cmath>

#include "platform/core/Time.h"

namespace platform {

void ParticleSystem::Play() {
    startedAt_ = Time::timeAsDouble();
    playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    return loop || Time::timeAsDouble() - startedAt_ < static_cast<double>(mainDuration);
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0.f;
    double elapsed = Time::timeAsDouble() - startedAt_;
    // With a duration of 2, 5 seconds after Play read as 1. A duration of 0 skips the fmod, which
    // would give NaN.
    if (loop && mainDuration > 0.f) elapsed = std::fmod(elapsed, static_cast<double>(mainDuration));
    return static_cast<float>(elapsed);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

}  // namespace platform
