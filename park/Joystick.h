#pragma once
// The on-screen stick that follows the finger: shown where the press began,
// its knob follows the drag within a fixed radius. Positions are screen
// pixels; the drawing is placed through the canvas it sits in.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class Joystick : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;
    struct Constants {
        static constexpr float kRadius = 80.f;  // knob travel, screen pixels
    };

    platform::Handle<platform::GameObject> stick;  // the knob, a child of this object
    platform::Vector2 center{0.f};
    float radius = Constants::kRadius;

    void StartStick(platform::Vector2 p);
    void MoveStick(platform::Vector2 p);
    void EndStick();

    // The knob's offset from the centre, screen pixels.
    platform::Vector2 knobOffset() const { return knob_; }

private:
    void Place(platform::GameObject& go, platform::Vector2 screen, bool local);
    platform::Vector2 knob_{0.f};
};

}  // namespace game
