#pragma once
// The park camera on the main camera, beside the bus camera, as far as the
// bus journey reaches it: the switch to the park view. Following, the pad
// and balloon views and the flights between them are still to come.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class CameraCanival : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kParkPitch = 45.f;
        static constexpr float kOffsetUp = 12.f;    // with the pitch, the character sits mid-screen
        static constexpr float kOffsetBack = 12.f;
    };

    // Scene setting: camera position minus the character's while following.
    platform::Vector3 targetInitOffset{0.f, Constants::kOffsetUp, -Constants::kOffsetBack};

    void OnCreate() override;

    // Back to the character: looking down at it from the follow offset.
    void SetParkView();

    // ---- the unlock pads' hint ----
    // Over a newly offered pad, looking down at it from the follow offset.
    void SetTipView(const platform::Vector3& padPosition);
};

}  // namespace game
