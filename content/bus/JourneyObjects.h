#pragma once
// The bus journey's objects in "Main": the pool manager, the main camera with
// the bus camera (and the park camera, off), the level builder with its
// journey music and the map position the road's finish is placed on, and the
// end-of-level panels under the panel root when the scene has one.
namespace content::bus {

struct JourneyPlaces {
    // Just short of the park's arrival point, where the passengers walk off.
    static constexpr float kMapX = 0.f, kMapY = 0.f, kMapZ = -36.f;
};

void BuildJourneyObjects();

}  // namespace content::bus
