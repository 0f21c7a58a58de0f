#pragma once
// Draws a SceneDrawList: opaque meshes, path lines, ground sprites,
// see-through meshes, world text, then particles. Internal to the GL renderer.
#include "platform/render/GlDevice.h"
#include "platform/render/SceneDrawList.h"

namespace platform {

struct SceneLook {
    static constexpr float kLightX = 0.35f, kLightY = 1.f, kLightZ = -0.55f;  // towards the sun
    static constexpr float kAmbient = 0.52f;
    static constexpr float kSun = 0.42f;
    static constexpr float kSky = 0.1f;
    static constexpr float kFogStart = 70.f;  // world units from the eye
    static constexpr float kFogEnd = 180.f;
    static constexpr float kRingTrack = 0.22f;  // opacity of a ring's hidden arc
    static constexpr float kSpriteOffsetFactor = -1.f;  // depth pull of ground sprites
    static constexpr float kSpriteOffsetUnits = -4.f;
    static constexpr int kTextPixels = 64;      // raster size of world text
    // The unit meshes wind counter-clockwise seen from outside; the left-handed
    // view turns that clockwise on screen.
    static constexpr bool kFrontCounterClockwise = false;
    static constexpr float kUnitReach = 0.8661f;  // centre to corner of the unit cube, a little over
};

void DrawScene(GlDevice& device, const SceneDrawList& list);

}  // namespace platform
