/*
 * Tracks each voice's position with a Playhead on the unscaled clock and passes changes on to the
 * output, so time() and isPlaying() never have to ask the output. Play fills main_, PlayOneShot
 * appends to oneShots_, and ForEachVoice applies volume, pause and stop to both. Without an audio
 * system, voices keep id 0 and their state still advances.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

double Now() { return Time::unscaledTimeAsDouble(); }

AudioOutput* Output() {
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->output() : nullptr;
}

}  // namespace

// Worked out from the clock, with no event at the end, so a finished voice stays stored until it
// is replaced, pruned or stopped. A looping voice never finishes.
bool AudioSource::Voice::Finished(double now) const {
    return !loop && head.Elapsed(now) >= static_cast<double>(clip->length());
}

template <class Fn>
void AudioSource::ForEachVoice(Fn fn) {
    if (main_) fn(*main_);
    for (Voice& v : oneShots_) fn(v);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioOutput* out = Output();
    if (!out) return;
    // A source volume of 0.5 and a one-shot scale of 0.5 give 0.25 at the output.
    ForEachVoice([&](Voice& v) { out->SetVolume(v.id, volume_ * v.scale); });
}

bool AudioSource::CanPlay(const AudioClip* what, const char* call) const {
    if (!what) {
        Log::Warning(std::string("AudioSource.") + call + " without a clip on " + name());
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource.") + call + " on the disabled source " + name());
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<AudioClip>& what, float scale, bool looping,
                                           bool oneShot, float offset) {
    Voice v;
    v.clip = what;
    v.scale = scale;
    v.loop = looping;
    v.head.Run(Now(), offset);
    if (AudioOutput* out = Output()) {
        VoiceStart start{what, volume_ * scale, looping, oneShot, offset};
        v.id = out->Start(start);
    }
    return v;
}

void AudioSource::StopVoice(const Voice& voice) {
    if (AudioOutput* out = Output()) out->Stop(voice.id);
}

void AudioSource::Play() {
    if (!CanPlay(clip.get(), "Play")) return;
    // A held clip that has not run out resumes instead of restarting; UnPause also resumes the
    // held one-shots.
    if (main_ && !main_->head.running() && !main_->Finished(Now())) {
        UnPause();
        return;
    }
    if (main_) StopVoice(*main_);
    float offset = std::clamp(startTime_, 0.f, clip->length());
    // The start time serves one Play only; the next one begins at 0 unless SetTime is called
    // again.
    startTime_ = 0.f;
    main_ = StartVoice(clip, 1.f, loop, false, offset);
}

void AudioSource::Pause() {
    double now = Now();
    AudioOutput* out = Output();
    ForEachVoice([&](Voice& v) {
        // Voices already held or finished are left alone, so the output hears only of real
        // changes.
        if (!v.Sounding(now)) return;
        v.head.Hold(now);
        if (out) out->SetPaused(v.id, true);
    });
}

void AudioSource::UnPause() {
    double now = Now();
    AudioOutput* out = Output();
    ForEachVoice([&](Voice& v) {
        if (v.head.running() || v.Finished(now)) return;
        v.head.Resume(now);
        if (out) out->SetPaused(v.id, false);
    });
}

void AudioSource::Stop() {
    ForEachVoice([this](Voice& v) { StopVoice(v); });
    main_.reset();
    oneShots_.clear();
    // Also forgets a time set while stopped; as OnDisable comes through here, the next enabling
    // plays from the beginning.
    startTime_ = 0.f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!CanPlay(oneShot.get(), "PlayOneShot")) return;
    // Finished one-shots are dropped here, before the next is added; otherwise only Stop clears
    // the list.
    PruneOneShots(Now());
    oneShots_.push_back(StartVoice(oneShot, volumeScale, false, true, 0.f));
}

void AudioSource::PruneOneShots(double now) {
    std::erase_if(oneShots_, [now](const Voice& v) { return v.Finished(now); });
}

float AudioSource::time() const {
    double now = Now();
    // With nothing under way this is where the next Play would start, so a time set while stopped
    // reads back.
    if (!main_ || main_->Finished(now)) return startTime_;
    double elapsed = main_->head.Elapsed(now);
    double length = main_->clip->length();
    // 2.5 s into a 1 s loop reads as 0.5 s. An empty clip skips this because fmod by zero gives
    // NaN.
    if (main_->loop && length > 0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(elapsed);
}

void AudioSource::SetTime(float seconds) {
    // The limit comes from the clip the main voice holds, since the public clip member may have
    // been changed after Play.
    const AudioClip* current = main_ ? main_->clip.get() : clip.get();
    float length = current ? current->length() : 0.f;
    float t = std::clamp(seconds, 0.f, length);
    if (!main_ || main_->Finished(Now())) {
        startTime_ = t;
        return;
    }
    main_->head.Seek(Now(), t);
    if (AudioOutput* out = Output()) out->Seek(main_->id, t);
}

bool AudioSource::isPlaying() const {
    double now = Now();
    if (main_ && main_->Sounding(now)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const Voice& v) { return v.Sounding(now); });
}

void AudioSource::OnEnable() {
    if (playOnEnable && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
    // Real time goes on behind an ad; the sound must not.
    double now = Now();
    AudioOutput* out = Output();
    ForEachVoice([&](Voice& v) {
        if (paused && v.Sounding(now)) {
            v.head.Hold(now);
            // The mark separates these voices from ones the game paused itself: those were not
            // sounding, get no mark and stay paused when the application returns.
            v.heldByApplication = true;
        } else if (!paused && v.heldByApplication) {
            v.head.Resume(now);
            v.heldByApplication = false;
        } else {
            return;
        }
        if (out) out->SetPaused(v.id, paused);
    });
}

}  // namespace platform
