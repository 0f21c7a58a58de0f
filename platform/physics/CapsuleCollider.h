#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A capsule along one local axis; height is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;  // 0 x, 1 y, 2 z
    ColliderShape shape() const override;
};

}  // namespace platform
