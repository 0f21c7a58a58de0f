#pragma once
// An engine with the recording output wired, and clips of a steady tone.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"

namespace platform::audio_test {

inline std::shared_ptr<AudioClip> SteadyClip(const std::string& name, float seconds, float level = 0.5f) {
    auto frames = static_cast<size_t>(seconds * AudioFormat::kSampleRate);
    return AudioClip::Create(name, std::vector<float>(frames, level));
}

struct AudioTestScene {
    // Declared in this order so the engine (and its sources) goes first.
    RecordingAudioOutput output;
    AudioSystem system{output};
    Engine engine;

    AudioTestScene() { engine.AddSystem(&system); }
    ~AudioTestScene() { engine.RemoveSystem(&system); }
};

}  // namespace platform::audio_test
