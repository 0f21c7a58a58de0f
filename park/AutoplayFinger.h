#pragma once
// What the park's autoplays share to walk the character as a finger would:
// distances on the ground and where the finger leans on the stick.
#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Screen.h"

namespace game::autoplay_finger {

inline constexpr float kDragPixels = 60.f;  // how far the finger leans from where it pressed

// Distance on the ground, heights left out.
inline float Flat(const platform::Vector3& a, const platform::Vector3& b) {
    return glm::length(platform::Vector2(a.x - b.x, a.z - b.z));
}

inline platform::Vector2 ScreenMiddle() { return platform::Screen::size() * 0.5f; }

// The pointer, pressed at the screen's middle, that walks the character
// toward a world heading (degrees) under a camera looking along screenUpYaw.
inline platform::Vector2 Lean(float heading, float screenUpYaw) {
    const float onScreen = (heading - screenUpYaw) * platform::Mathf::Deg2Rad;
    return ScreenMiddle() + kDragPixels * platform::Vector2(std::sin(onScreen), std::cos(onScreen));
}

}  // namespace game::autoplay_finger
