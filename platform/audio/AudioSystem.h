#pragma once
// Keeps the audio output in step with the engine: the master mixer's gain
// each frame, and the whole output held while the application is paused.
// Audio sources reach the output through Current(). platform::ServiceStack
// makes the output and the system and keeps both alive until the engine (and
// the sources in it) is gone; the app sets the mixer:
//
//   services->audio()->SetMixer(platform::Resources::Load<platform::AudioMixer>("GameAudios/Mixer/MainMixer"));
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
