#pragma once
// A set of mixer levels to move to, made by AudioMixer::AddSnapshot.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Resources.h"

namespace platform {

class AudioMixer;

class AudioMixerSnapshot : public Asset {
public:
    AudioMixerSnapshot(std::weak_ptr<AudioMixer> mixer, std::string name, std::map<std::string, float> levels);

    const std::map<std::string, float>& values() const { return levels_; }
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
    void TransitionTo(float seconds) const;

private:
    std::weak_ptr<AudioMixer> mixer_;
    std::map<std::string, float> levels_;
};

}  // namespace platform
