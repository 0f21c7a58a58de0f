#pragma once
// A sound as the game stores it: mono float samples at one fixed rate.
// Clips are shared assets, registered by resource path with platform::Resources.
#include <functional>
#include <memory>
#include <mutex>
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
    using Maker = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, Maker make);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples);
    // A clip whose samples are made once, on first use, by whichever thread
    // asks first (the others wait), so a start-up need not make every sound.
    static std::shared_ptr<AudioClip> CreateLazy(std::string name, Maker make);

    const std::vector<float>& data() const;
    // Makes the samples now if they are made on demand.
    void Prepare() const { (void)data(); }
    // Sample frames in the clip.
    int samples() const { return static_cast<int>(data().size()); }
    int frequency() const { return AudioFormat::kSampleRate; }
    int channels() const { return AudioFormat::kChannels; }
    // Seconds.
    float length() const;

private:
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
    Maker make_;
};

}  // namespace platform
