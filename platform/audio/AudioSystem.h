#pragma once
// Keeps the audio output in step with the engine: the master mixer's gain
// each frame, and the whole output held while the application is paused.
// Audio sources reach the output through Current(); the app wires one system:
//
//   platform::SdlAudioOutput device;       // or RecordingAudioOutput
//   device.Open();
//   platform::AudioSystem audio(device);
//   audio.SetMixer(platform::Resources::Load<platform::AudioMixer>("GameAudios/Mixer/MainMixer"));
//   engine.AddSystem(&audio);
//
// Declare the output before the system and both before the engine, so the
// engine (and the sources in it) goes first.
#include <memory>

#include "platform/core/Engine.h"

namespace platform {

class AudioMixer;
class AudioOutput;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput& output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The latest system made and not yet destroyed, or null.
    static AudioSystem* Current();

    AudioOutput& output() const { return output_; }
    void SetMixer(std::shared_ptr<AudioMixer> mixer);
    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }

    void BeginFrame() override;
    void LateFrame() override;

private:
    void PushGain();

    AudioOutput& output_;
    std::shared_ptr<AudioMixer> mixer_;
    bool suspended_ = false;
};

}  // namespace platform
