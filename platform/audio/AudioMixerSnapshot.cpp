/*
 * Keeps target levels and passes itself to its mixer to fade to them. The mixer owns its
 * snapshots, so the pointer back is weak to avoid an ownership cycle.
 */
#include "platform/audio/AudioMixerSnapshot.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace platform {

AudioMixerSnapshot::AudioMixerSnapshot(std::weak_ptr<AudioMixer> mixer, std::string name,
                                       std::map<std::string, float> levels)
    : mixer_(std::move(mixer)), levels_(std::move(levels)) {
    SetName(std::move(name));
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    // The locked pointer keeps the mixer alive during the call.
    std::shared_ptr<AudioMixer> mixer = mixer_.lock();
    if (!mixer) {
        Log::Error("Snapshot " + name() + " has no mixer");
        return;
    }
    mixer->TransitionTo(*this, seconds);
}

}  // namespace platform
