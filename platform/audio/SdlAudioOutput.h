#pragma once
// The sound device through SDL2: mono float at the game's rate, mixed on
// SDL's audio thread. Without a device Open fails, which means "no sound":
// it is logged once and every call then does nothing.
//
// Lifetime: create the output before the AudioSystem and the Engine, so the
// sources of the last scene can still stop their voices while it exists.
#include <cstdint>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoftwareMixer.h"

namespace platform {

struct SdlAudioSettings {
    static constexpr int kBufferFrames = 1024;  // about 23 ms at 44100 Hz
};

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device and starts it; false when there is none.
    bool Open();
    bool isOpen() const { return device_ != 0; }

    VoiceId Start(const VoiceStart& voice) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Seek(VoiceId voice, float seconds) override;
    void SetMasterGain(float gain) override;
    void SetSuspended(bool suspended) override;

private:
    static void Fill(void* self, uint8_t* stream, int bytes);
    void Close();
    void NoteFailure(const char* what);
    void Lock();
    void Unlock();

    SoftwareMixer mixer_;
    uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    bool failureLogged_ = false;
};

}  // namespace platform
