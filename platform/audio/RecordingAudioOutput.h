#pragma once
// The headless output: plays nothing and keeps what would have been heard,
// so tests and the headless runner can follow the sound of a play-through.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace platform {

struct PlayRecord {
    VoiceId id = 0;
    std::string clip;
    double startTime = 0;  // unscaled engine clock
    float volume = 1.f;    // latest volume of the voice
    float startVolume = 1.f;
    bool oneShot = false;
    bool loop = false;
    float offset = 0.f;    // latest start or seek position, seconds
    bool paused = false;
    int pauseCount = 0;
    bool stopped = false;
    double stopTime = 0;
};

class RecordingAudioOutput : public AudioOutput {
public:
    VoiceId Start(const VoiceStart& voice) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Seek(VoiceId voice, float seconds) override;
    void SetMasterGain(float gain) override { masterGain_ = gain; }
    void SetSuspended(bool suspended) override { suspended_ = suspended; }

    // Every voice ever started, in order.
    const std::vector<PlayRecord>& records() const { return records_; }
    const PlayRecord* Find(VoiceId voice) const;
    int CountOf(std::string_view clip) const;
    float masterGain() const { return masterGain_; }
    bool suspended() const { return suspended_; }
    void Clear() { records_.clear(); }
    // Info lines of started voices, for the headless runner. A clip started
    // again within kRepeatWindow of its last line is recorded but not listed
    // again, so a crowd boarding is one line.
    void SetLogPlays(bool log) { logPlays_ = log; }
    static constexpr double kRepeatWindow = 1.0;

private:
    PlayRecord* FindMutable(VoiceId voice);
    bool ShouldList(const std::string& clip, double startTime);

    std::vector<PlayRecord> records_;
    float masterGain_ = 1.f;
    bool suspended_ = false;
    bool logPlays_ = false;
    std::map<std::string, double, std::less<>> lastListed_;  // clip -> start time of its last line
};

}  // namespace platform
