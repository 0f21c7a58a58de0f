#pragma once
// A bus passenger. So far it keeps the state the level builder and the bus
// set and read: its animator, its waiting place and whether it reached the
// bus. The walks, the run to the bus and the sit-down are still to come.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class PeopleControl : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kMoveSpeed = 8.f;
    };

    platform::Handle<platform::Animator> animator;
    bool isSuccess = false;              // reached the bus's boarding point
    platform::Vector3 startPos{0.f};     // the waiting place
    platform::Handle<platform::GameObject> seatArea;  // the bus's "Sits", once boarded
    float moveSpeed = Constants::kMoveSpeed;

    // Each activation: the animator and the waiting place are taken afresh.
    void OnEnable() override;
};

}  // namespace game
