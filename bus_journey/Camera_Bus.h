#pragma once
// The follow camera of the bus journey, on the main camera beside the park
// camera. It keeps a fixed world offset from the bus, eases toward that spot
// every late frame and always looks at the bus; it stands still while the
// journey is halted.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class Camera_Bus : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Defaults {
        static constexpr float kOffsetX = 0.f;
        static constexpr float kOffsetY = 3.f;
        static constexpr float kOffsetBack = 10.f;  // the camera sits this far behind the bus
        static constexpr float kSmoothSpeed = 10.f;
        static constexpr float kMaxFraction = 1.f;
    };

    // The followed object (the bus); its transform is what the camera tracks.
    platform::Handle<platform::GameObject> target;
    // Scene settings: world-axis offset from the target, follow rate per second.
    platform::Vector3 offset{Defaults::kOffsetX, Defaults::kOffsetY, -Defaults::kOffsetBack};
    float smoothSpeed = Defaults::kSmoothSpeed;

    // Follows the object from now on, jumping straight to it.
    void SetTarget(platform::Transform* newTarget);

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void JumpToTarget();
    platform::Vector3 Goal(const platform::Transform& followed) const;
};

}  // namespace game
