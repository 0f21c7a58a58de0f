#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples) : samples_(std::move(samples)) {
    SetName(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

float AudioClip::length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(AudioFormat::kSampleRate);
}

}  // namespace platform
