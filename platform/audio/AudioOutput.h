#pragma once
// Where sources send their sound: a device, or a recording for tests and the
// headless runner. A voice is one playing clip; ids are unique in the process,
// so an output simply ignores ids it never handed out.
#include <cstdint>
#include <memory>

namespace platform {

class AudioClip;

using VoiceId = uint64_t;  // 0 is no voice

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;   // source volume, times the one-shot scale
    bool loop = false;
    bool oneShot = false;
    float offset = 0.f;   // seconds into the clip
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Start(const VoiceStart& voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;
    // Linear gain of the master mixer, applied to everything.
    virtual void SetMasterGain(float gain) = 0;
    // The whole output holds still (the application is paused behind an ad).
    virtual void SetSuspended(bool suspended) = 0;

protected:
    static VoiceId NextVoiceId();
};

}  // namespace platform
