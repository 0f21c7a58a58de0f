#pragma once
// A crowd path with a murmur whose volume follows how many stand there.
#include "park/SlotPath.h"
#include "platform/audio/AudioSource.h"

namespace game {

class CrowdPath : public SlotPath {
public:
    struct Sound {
        static constexpr int kSilentUpTo = 3;
        static constexpr int kFullAbove = 23;
        static constexpr float kRamp = 20.f;
    };

    platform::Handle<platform::AudioSource> sound;

    void SetSound(int count) override;
    static float VolumeFor(int count);
};

}  // namespace game
