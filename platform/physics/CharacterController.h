#pragma once
// A walking capsule moved by a displacement per frame: it slides along solid
// colliders, keeps its feet on the ground below it and falls under gravity
// otherwise. It is the object's one collider, and triggers meet it as a
// kinematic body, so pads and piles hear its enter, stay and exit.
#include "platform/physics/Collider.h"

namespace platform {

class CharacterController : public Collider {
public:
    static constexpr bool kAllowMultiple = false;

    struct Tuning {
        static constexpr float kSkin = 0.02f;       // kept between the capsule and a wall
        static constexpr float kGroundSnap = 0.3f;  // a floor this far below the feet holds them
    };

    float radius = 0.5f;
    float height = 2.f;  // end to end; the capsule stands on the object's origin plus center

    ColliderShape shape() const override;

    // Moves by displacement, sliding along what blocks it; returns the move made.
    Vector3 Move(const Vector3& displacement);
    // Walks at speed (units per second) for this frame, with gravity.
    void SimpleMove(const Vector3& speed);
    // Puts the capsule there; it stands there from the next query on.
    void Teleport(const Vector3& position);
    bool isGrounded() const { return grounded_; }
    Vector3 velocity() const { return velocity_; }

protected:
    bool actsAsKinematicBody() const override { return true; }

private:
    bool Blocked(const Vector3& feet) const;
    Vector3 Ground(const Vector3& feet, float fall);

    bool grounded_ = false;
    float fallSpeed_ = 0.f;
    Vector3 velocity_{0.f};
};

}  // namespace platform
