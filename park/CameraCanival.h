#pragma once
// The park camera on the main camera, beside the bus camera. It follows the
// player character at a fixed offset with a fixed downward pitch; a pad hint
// and the balloon mini-game interrupt the following, and a flight back to the
// character ends them, giving the character its movement back.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class CameraCanival : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kParkPitch = 45.f;
        static constexpr float kBackFlight = 1.f;    // back to the character, and to a pad
        static constexpr float kBalloonMove = 0.5f;
        static constexpr float kTipDistance = 15.f;  // above and behind the pad
    };

    // Scene settings: camera minus character position while following, and
    // the view's heading (the park's scene decides which way is "into it").
    platform::Vector3 targetInitOffset{0.f, 12.f, -12.f};
    float viewYaw = 0.f;

    // Owned by the code.
    platform::Vector3 followOffset{0.f};
    platform::Vector3 desiredPosition{0.f};
    bool isFollowing = false;
    platform::Handle<platform::GameObject> followTarget;
    platform::Vector3 savedPosition{0.f};

    void OnCreate() override;
    void OnLateFrame() override;

    // Follows the character from the next late step; the rotation stays.
    void SetParkViewInstance();
    // Flies back to the character; movement comes back when it arrives.
    void SetParkView();
    void SetTipView(const platform::Vector3& p);
    void SetBalloonState(platform::Transform& point);
    void SaveLastPos();
    void ReadLastPos();

private:
    void OnParkViewReached();
};

}  // namespace game
