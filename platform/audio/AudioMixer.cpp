/*
 * Turns named decibel levels into one linear gain and fades them without a per-frame update. A
 * transition stores a start and an end value per level, and Current works out the level from the
 * clock at each read; the stored db is stale during a fade until SettleIfDone writes the target
 * back. SetFloat takes a level out of the running fade and marks it scripted, which makes later
 * transitions skip it.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace platform {

AudioMixer::AudioMixer() { ExposeParameter(MixerLevels::kVolume); }

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->SetName(std::move(name));
    return mixer;
}

void AudioMixer::ExposeParameter(const std::string& name, float db) {
    Parameter& p = parameters_[name];
    p.db = db;
    p.exposed = true;
}

bool AudioMixer::SetFloat(const std::string& name, float db) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || !it->second.exposed) return false;
    it->second.db = db;
    it->second.scripted = true;
    // Current prefers a lane to the stored db, so a lane left here would hide the value just set.
    transition_.lanes.erase(name);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& db) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || !it->second.exposed) return false;
    db = Current(name, it->second);
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || !it->second.exposed) return false;
    // Only lifts the mark: the level stays where it is until a later transition moves it.
    it->second.scripted = false;
    return true;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::AddSnapshot(const std::string& name,
                                                            std::map<std::string, float> levels) {
    // try_emplace leaves existing levels as they are; the new ones must exist because TransitionTo
    // skips names it cannot find.
    for (const auto& [level, db] : levels) parameters_.try_emplace(level);
    auto snapshot = std::make_shared<AudioMixerSnapshot>(weak_from_this(), name, std::move(levels));
    snapshots_[name] = snapshot;
    return snapshot;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& name) const {
    auto it = snapshots_.find(name);
    return it == snapshots_.end() ? nullptr : it->second;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    // Finished lanes are written back before transition_ is replaced, or their levels would drop
    // to the db from before that fade.
    SettleIfDone();
    Transition next;
    next.start = Time::unscaledTimeAsDouble();
    next.seconds = seconds;
    for (const auto& [name, db] : snapshot.values()) {
        auto it = parameters_.find(name);
        if (it == parameters_.end() || it->second.scripted) continue;
        // Current still reads the old transition here: a fade from 0 to -20 dB cut halfway starts
        // the new one at -10.
        next.lanes[name] = Lane{Current(name, it->second), db};
    }
    transition_ = std::move(next);
    SettleIfDone();
}

float AudioMixer::Current(const std::string& name, const Parameter& p) const {
    auto lane = transition_.lanes.find(name);
    if (lane == transition_.lanes.end()) return p.db;
    if (transition_.seconds <= 0.f) return lane->second.to;
    // From -20 to 0 dB over 4 s, 1 s in gives t = 0.25 and -15 dB; past the end the clamp holds
    // the target.
    double t = (Time::unscaledTimeAsDouble() - transition_.start) / transition_.seconds;
    return Mathf::Lerp(lane->second.from, lane->second.to, Mathf::Clamp01(static_cast<float>(t)));
}

void AudioMixer::SettleIfDone() {
    double end = transition_.start + transition_.seconds;
    if (transition_.seconds > 0.f && Time::unscaledTimeAsDouble() < end) return;
    for (const auto& [name, lane] : transition_.lanes) parameters_[name].db = lane.to;
    transition_.lanes.clear();
}

float AudioMixer::LevelOf(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? MixerLevels::kUnityDb : Current(name, it->second);
}

// Adding decibels multiplies gains: levels of -6 and -14 dB sum to -20 dB, a gain of 0.1.
float AudioMixer::OutputGain() const {
    float sum = 0.f;
    for (const auto& [name, p] : parameters_) sum += Current(name, p);
    return DecibelToGain(sum);
}

float AudioMixer::DecibelToGain(float db) {
    if (db <= MixerLevels::kSilenceDb) return 0.f;
    return std::pow(10.f, db / 20.f);
}

}  // namespace platform
