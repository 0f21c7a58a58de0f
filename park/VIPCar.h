#pragma once
// The car that brings a VIP guest: it appears out of sight with a seated copy
// of the guest, drives to its parking place in a second and then shows the
// marker where the player receives the guest.
#include "park/Tourist.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace game {

class VIPCar : public platform::Component {
public:
    struct Constants {
        static constexpr platform::Vector3 kStart{20.f, 0.f, 0.f};  // local, out of sight
        static constexpr float kParkedX = 0.f;
        static constexpr float kDriveSeconds = 1.f;
    };

    // Scene settings.
    platform::Handle<platform::GameObject> trigger;  // the marker, with its VIPSlot
    platform::Handle<platform::GameObject> sit;      // the guest's seat

    // Owned by the code.
    platform::Handle<Tourist> passenger;

    void ComeIn(int model);
    // Takes the passenger away and hides the car and its marker.
    void Refresh();
    bool driving() const { return drive_.IsActive(); }
    void OnDestroy() override;

private:
    void RemovePassenger();

    platform::Tween drive_;
};

}  // namespace game
