#pragma once
// Sums the playing voices into one mono float buffer: each voice at its own
// volume, then the master gain, then a hard limit to [-1, 1]. Finished
// one-shots drop out by themselves. Not thread-safe: the device output locks.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace platform {

class SoftwareMixer {
public:
    void Start(VoiceId id, const VoiceStart& voice);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);
    void Seek(VoiceId id, float seconds);
    void SetMasterGain(float gain) { masterGain_ = gain; }

    // Overwrites frames samples of out.
    void Mix(float* out, int frames);
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        size_t position = 0;
        float volume = 1.f;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(VoiceId id);
    // Adds the voice into out; false once a one-shot has ended.
    static bool MixVoice(Voice& voice, float* out, int frames);

    std::vector<Voice> voices_;
    float masterGain_ = 1.f;
};

}  // namespace platform
