/*
 * Turns the calls of a real output into a growing list of records, one for each started voice,
 * stamped with the unscaled clock. Later calls look the record up by voice id and change it in
 * place; an unknown id is ignored. Records stay after a stop, so the history can be read at the
 * end.
 */
#include "platform/audio/RecordingAudioOutput.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

VoiceId RecordingAudioOutput::Start(const VoiceStart& voice) {
    PlayRecord r;
    r.id = NextVoiceId();
    r.clip = voice.clip ? voice.clip->name() : std::string();
    r.startTime = Time::unscaledTimeAsDouble();
    r.volume = r.startVolume = voice.volume;
    r.oneShot = voice.oneShot;
    r.loop = voice.loop;
    r.offset = voice.offset;
    records_.push_back(r);
    // The order matters: ShouldList notes the time of a listing, so it is asked only when logging
    // is on.
    if (logPlays_ && ShouldList(r.clip, r.startTime)) {
        char line[160];
        std::snprintf(line, sizeof line, "sound %s at %.2f s, volume %.2f%s", r.clip.c_str(), r.startTime,
                      r.volume, r.loop ? ", looping" : "");
        Log::Info(line);
    }
    return r.id;
}

// The window runs from the last listed start, not the last start. Starts at 0, 0.6 and 1.2 s list
// the first and the third, because 1.2 is compared with 0.
bool RecordingAudioOutput::ShouldList(const std::string& clip, double startTime) {
    auto it = lastListed_.find(clip);
    if (it != lastListed_.end() && startTime - it->second < kRepeatWindow) return false;
    lastListed_[clip] = startTime;
    return true;
}

void RecordingAudioOutput::Stop(VoiceId voice) {
    PlayRecord* r = FindMutable(voice);
    // A second stop keeps the first stop time.
    if (!r || r->stopped) return;
    r->stopped = true;
    r->stopTime = Time::unscaledTimeAsDouble();
}

void RecordingAudioOutput::SetPaused(VoiceId voice, bool paused) {
    PlayRecord* r = FindMutable(voice);
    // Repeating the current state returns here, so pauseCount counts real changes into pause.
    if (!r || r->stopped || r->paused == paused) return;
    r->paused = paused;
    if (paused) ++r->pauseCount;
}

void RecordingAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (PlayRecord* r = FindMutable(voice)) r->volume = volume;
}

void RecordingAudioOutput::Seek(VoiceId voice, float seconds) {
    if (PlayRecord* r = FindMutable(voice)) r->offset = seconds;
}

const PlayRecord* RecordingAudioOutput::Find(VoiceId voice) const {
    auto it = std::find_if(records_.begin(), records_.end(), [voice](const PlayRecord& r) { return r.id == voice; });
    return it == records_.end() ? nullptr : &*it;
}

PlayRecord* RecordingAudioOutput::FindMutable(VoiceId voice) {
    return const_cast<PlayRecord*>(std::as_const(*this).Find(voice));
}

int RecordingAudioOutput::CountOf(std::string_view clip) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [clip](const PlayRecord& r) { return r.clip == clip; }));
}

}  // namespace platform
