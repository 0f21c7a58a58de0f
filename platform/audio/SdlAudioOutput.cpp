#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// ALSA's own handler prints every failed probe of its configuration on
// stderr (nine lines on a machine without a sound card) before SDL reports
// the one failure we log. SDL loads libasound at run time, so its handler is
// set the same way, in the same library, when it is there at all.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    static const bool done = [] {
        // Kept loaded for the process: the handler must outlive every ALSA call.
        void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) return false;
        auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(lib, "snd_lib_error_set_handler"));
        if (set) set(&SilentAlsaError);
        return set != nullptr;
    }();
    (void)done;
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
    if (device_) return true;
    if (!subsystemStarted_) {
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            NoteFailure("audio start-up failed");
            return false;
        }
        subsystemStarted_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = AudioFormat::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioFormat::kChannels;
    want.samples = SdlAudioSettings::kBufferFrames;
    want.callback = &SdlAudioOutput::Fill;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the device wants.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        NoteFailure("no sound device");
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
}

void SdlAudioOutput::NoteFailure(const char* what) {
    if (failureLogged_) return;
    failureLogged_ = true;
    Log::Warning(std::string("Sound off: ") + what + " (" + SDL_GetError() + ")");
}

void SdlAudioOutput::Fill(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void SdlAudioOutput::Lock() {
    if (device_) SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::Unlock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

VoiceId SdlAudioOutput::Start(const VoiceStart& voice) {
    VoiceId id = NextVoiceId();
    if (!device_) return id;
    Lock();
    mixer_.Start(id, voice);
    Unlock();
    return id;
}

void SdlAudioOutput::Stop(VoiceId voice) {
    Lock();
    mixer_.Stop(voice);
    Unlock();
}

void SdlAudioOutput::SetPaused(VoiceId voice, bool paused) {
    Lock();
    mixer_.SetPaused(voice, paused);
    Unlock();
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
    Lock();
    mixer_.SetVolume(voice, volume);
    Unlock();
}

void SdlAudioOutput::Seek(VoiceId voice, float seconds) {
    Lock();
    mixer_.Seek(voice, seconds);
    Unlock();
}

void SdlAudioOutput::SetMasterGain(float gain) {
    Lock();
    mixer_.SetMasterGain(gain);
    Unlock();
}

void SdlAudioOutput::SetSuspended(bool suspended) {
    if (device_) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

}  // namespace platform
