/*
 * Holds samples given up front or made by a callback; length() also goes through data(), so asking
 * for it makes a lazy clip's samples.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples) : samples_(std::move(samples)) {
    SetName(std::move(name));
}

AudioClip::AudioClip(std::string name, Maker make) : make_(std::move(make)) { SetName(std::move(name)); }

std::shared_ptr<AudioClip> AudioClip::CreateLazy(std::string name, Maker make) {
    return std::make_shared<AudioClip>(std::move(name), std::move(make));
}

const std::vector<float>& AudioClip::data() const {
    // If make_ throws, the flag stays unset and the next call tries again. A clip built from
    // samples has no make_ and keeps them.
    std::call_once(made_, [this] {
        if (make_) samples_ = make_();
    });
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

float AudioClip::length() const {
    return static_cast<float>(data().size()) / static_cast<float>(AudioFormat::kSampleRate);
}

}  // namespace platform
