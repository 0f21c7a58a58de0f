#pragma once
// The master mix. Every parameter is a level in decibels and the levels act
// in series: the mixer's gain is the sum of all of them, turned linear, and
// -80 dB or less is silence. "volume" is always exposed (the sound switch sets
// it to 0 or -80); snapshots move the other levels, for example an indoor mix.
//
// Like in the editor's mixers, a parameter set from code leaves snapshot
// control until ClearFloat hands it back, so a snapshot never undoes the
// sound switch.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Resources.h"

namespace platform {

class AudioMixerSnapshot;

struct MixerLevels {
    static constexpr float kSilenceDb = -80.f;
    static constexpr float kUnityDb = 0.f;
    static constexpr const char* kVolume = "volume";
};

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    AudioMixer();
    static std::shared_ptr<AudioMixer> Create(std::string name);

    // Adds a level that code may set and read by name.
    void ExposeParameter(const std::string& name, float db = MixerLevels::kUnityDb);
    // False (and nothing changes) for a name that is not exposed.
    bool SetFloat(const std::string& name, float db);
    bool GetFloat(const std::string& name, float& db) const;
    bool ClearFloat(const std::string& name);

    // A snapshot of this mixer; levels it names that the mixer lacks are added
    // at 0 dB, unexposed. The mixer must be owned by a shared pointer.
    std::shared_ptr<AudioMixerSnapshot> AddSnapshot(const std::string& name, std::map<std::string, float> levels);
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(const std::string& name) const;

    // Moves the snapshot's levels there linearly over seconds of the unscaled
    // engine clock (at once for 0 or less); a new transition starts from
    // wherever the levels stand.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

    // Any level, exposed or not, as it stands now.
    float LevelOf(const std::string& name) const;
    float OutputGain() const;
    static float DecibelToGain(float db);

private:
    struct Parameter {
        float db = MixerLevels::kUnityDb;
        bool exposed = false;
        bool scripted = false;  // set from code: snapshots leave it alone
    };
    struct Lane {
        float from = 0.f;
        float to = 0.f;
    };
    struct Transition {
        std::map<std::string, Lane> lanes;
        double start = 0;
        float seconds = 0.f;
    };
    float Current(const std::string& name, const Parameter& p) const;
    void SettleIfDone();

    std::map<std::string, Parameter> parameters_;
    std::map<std::string, std::shared_ptr<AudioMixerSnapshot>> snapshots_;
    Transition transition_;
};

}  // namespace platform
