#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// The radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override;
};

}  // namespace platform
