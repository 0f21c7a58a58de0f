#pragma once
// A sound as the game stores it: mono float samples at one fixed rate.
// Clips are shared assets, registered by resource path with platform::Resources.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Resources.h"

namespace platform {

struct AudioFormat {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 1;
};

class AudioClip : public Asset {
public:
    AudioClip(std::string name, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples);

    const std::vector<float>& data() const { return samples_; }
    // Sample frames in the clip.
    int samples() const { return static_cast<int>(samples_.size()); }
    int frequency() const { return AudioFormat::kSampleRate; }
    int channels() const { return AudioFormat::kChannels; }
    // Seconds.
    float length() const;

private:
    std::vector<float> samples_;
};

}  // namespace platform
