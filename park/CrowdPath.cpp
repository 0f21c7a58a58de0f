/*
 * Turns a head count into the murmur's volume: silent up to 3, full above 23 and linear between,
 * so 13 gives 10 / 20 = 0.5.
 */
#include "park/CrowdPath.h"

namespace game {

float CrowdPath::VolumeFor(int count) {
    if (count <= Sound::kSilentUpTo) return 0.f;
    if (count > Sound::kFullAbove) return 1.f;
    return static_cast<float>(count - Sound::kSilentUpTo) / Sound::kRamp;
}

void CrowdPath::SetSound(int count) {
    if (platform::AudioSource* source = sound.get()) source->SetVolume(VolumeFor(count));
}

}  // namespace game
