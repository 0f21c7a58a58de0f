#pragma once
// The passenger templates "Prefabs/PeoPleBus/1" to "/23" and the VIP guests
// "Prefabs/People/1" to "/14" (the same figures, their Tourist on). Root: the animator
// ("speed") and a disabled Tourist for the park. Child 0 "Model": child 0 is
// the hurt mark (hidden until a passenger is thrown), child 1 the hips, the
// ragdoll's first rigid body, with no collider; spine, head, arms and legs
// hang from it by character joints, each with a collider. The ragdoll is held
// (kinematic, colliders off) as built.
#include <cstdint>

#include "park/ParkNames.h"

#include "bus_journey/JourneyNames.h"

namespace content::bus {

struct PassengerLayout {
    int shirt;     // index into the eight shirt colours
    int skin;      // index into the skin tones
    float height;  // scale of the whole figure
    bool hat;
};

struct PassengerPaths {
    static constexpr const char* kFolder = game::JourneyNames::kPassengerFolder;
    static constexpr int kFirst = 1;
    static constexpr int kLast = 23;
    static constexpr const char* kVipFolder = game::ParkNames::kVipFolder;  // the park's VIP guests
    static constexpr int kVipFirst = 1;
    static constexpr int kVipLast = 14;
};

const PassengerLayout& PassengerLayoutOf(int number);
void RegisterPassengers();

}  // namespace content::bus
