#pragma once
// The one seedable random source. An integer draw includes its lower bound and
// excludes its upper one; a float draw includes both.
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 12345u;  // the state before any InitState

    static void InitState(uint32_t seed);
    static uint32_t Seed();
    // [minInclusive, maxExclusive); returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], either order.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    static float Value();
    // A point inside the unit sphere (its surface included), uniform by volume.
    static Vector3 InsideUnitSphere();
};

}  // namespace platform
