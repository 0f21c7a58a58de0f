#pragma once
// A burst of camera-facing quads. Headless it is a timer on the scaled game
// clock: it plays for mainDuration seconds (for ever when looping). The window
// renderer draws count quads of the given colours, size and speed while it
// plays; particles live inside the duration, so nothing outlasts isPlaying.
//
// Disabling the system or its object stops it.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Material;  // a render asset, owned by the renderer

struct ParticleDefaults {
    static constexpr float kDuration = 1.f;
    static constexpr int kCount = 12;
    static constexpr float kSize = 0.3f;
    static constexpr float kSpeed = 3.f;
    static constexpr float kGravity = 0.f;
};

class ParticleSystem : public Component {
public:
    // Main module.
    float mainDuration = ParticleDefaults::kDuration;
    bool loop = false;
    bool playOnEnable = false;
    // Look: each particle takes the next colour of the list.
    std::vector<Color> colors{Color{}};
    int count = ParticleDefaults::kCount;
    float size = ParticleDefaults::kSize;     // world units, edge of a quad
    float speed = ParticleDefaults::kSpeed;   // world units per second, outwards
    float gravity = ParticleDefaults::kGravity;  // pulls particles down, units/s²
    std::shared_ptr<Material> material;       // none: the renderer's plain quad

    // Starts again from the beginning.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since Play, within the current loop; 0 when stopped.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    double startedAt_ = 0;
    bool playing_ = false;
};

}  // namespace platform
