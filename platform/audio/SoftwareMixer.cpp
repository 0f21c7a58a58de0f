/*
 * Keeps a list of voices, each with its own read position, and Mix advances them all by one
 * buffer. Positions count samples in the clip's data, converted from seconds by FrameAt. A voice
 * leaves the list through Stop or when MixVoice reports its end, after which calls with its id do
 * nothing.
 */
#include "platform/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace platform {
namespace {

// Negative times become 0; at 44100 Hz, 0.5 s gives 22050.
size_t FrameAt(float seconds) {
    double frame = std::max(0.0, static_cast<double>(seconds) * AudioFormat::kSampleRate);
    return static_cast<size_t>(std::llround(frame));
}

}  // namespace

void SoftwareMixer::Start(VoiceId id, const VoiceStart& voice) {
    if (!voice.clip || voice.clip->samples() == 0) return;
    Voice v;
    v.id = id;
    v.clip = voice.clip;
    v.volume = voice.volume;
    v.loop = voice.loop;
    v.position = FrameAt(voice.offset);
    // A looping start past the end wraps: 2.5 s into a 2 s clip begins at 0.5 s. Without a loop,
    // the next unpaused mix drops the voice.
    if (v.loop) v.position %= voice.clip->data().size();
    voices_.push_back(std::move(v));
}

void SoftwareMixer::Stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void SoftwareMixer::SetPaused(VoiceId id, bool paused) {
    if (Voice* v = Find(id)) v->paused = paused;
}

void SoftwareMixer::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = volume;
}

void SoftwareMixer::Seek(VoiceId id, float seconds) {
    Voice* v = Find(id);
    if (!v) return;
    v->position = FrameAt(seconds);
    if (v->loop) v->position %= v->clip->data().size();
}

SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void SoftwareMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.f);
    // Paused voices are neither advanced nor dropped.
    std::erase_if(voices_, [out, frames](Voice& v) { return !v.paused && !MixVoice(v, out, frames); });
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * masterGain_, -1.f, 1.f);
}

bool SoftwareMixer::MixVoice(Voice& voice, float* out, int frames) {
    const std::vector<float>& data = voice.clip->data();
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= data.size()) {
            if (!voice.loop) return false;
            voice.position = 0;
        }
        out[i] += data[voice.position++] * voice.volume;
    }
    // Reports the end in the same buffer that used the last sample.
    return voice.loop || voice.position < data.size();
}

}  // namespace platform
