/*
 * Gives the audio tests a headless service stack that records its sound, together with
 * constant-level clips to play on it.
 */
#pragma once
// An engine with only the recorded sound wired, and clips of a steady tone.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/services/ServiceStack.h"

namespace platform::audio_test {

inline std::shared_ptr<AudioClip> SteadyClip(const std::string& name, float seconds, float level = 0.5f) {
    auto frames = static_cast<size_t>(seconds * AudioFormat::kSampleRate);
    return AudioClip::Create(name, std::vector<float>(frames, level));
}

struct AudioTestScene {
    // Has to stay the first member: members are initialised in declaration order, and the three
    // references below are taken from the stack it owns.
    std::unique_ptr<ServiceStack> services = ServiceStack::Headless({.input = false, .physics = false, .render = false});
    RecordingAudioOutput& output = *services->recording();
    AudioSystem& system = *services->audio();
    Engine& engine = services->engine();
};

}  // namespace platform::audio_test
