/*
 * Polls the engine's pause flag at the start of a frame and passes on only a change of it, while
 * the gain goes out in each late frame and at once when a mixer is set.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace platform {
namespace {
AudioSystem* gCurrent = nullptr;
}

AudioSystem::AudioSystem(AudioOutput& output) : output_(output) { gCurrent = this; }

AudioSystem::~AudioSystem() {
    // A newer system may have taken the slot, and its registration has to survive this one's end.
    if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

void AudioSystem::SetMixer(std::shared_ptr<AudioMixer> mixer) {
    mixer_ = std::move(mixer);
    PushGain();
}

void AudioSystem::BeginFrame() {
    Engine* engine = Engine::Current();
    bool paused = engine && engine->applicationPaused();
    if (paused == suspended_) return;
    suspended_ = paused;
    output_.SetSuspended(paused);
}

void AudioSystem::LateFrame() { PushGain(); }

void AudioSystem::PushGain() { output_.SetMasterGain(mixer_ ? mixer_->OutputGain() : 1.f); }

}  // namespace platform
