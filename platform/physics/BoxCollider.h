#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 size{1.f, 1.f, 1.f};  // full edge lengths in local space
    ColliderShape shape() const override;
};

}  // namespace platform
