#pragma once
// Internal: a collider's shape with its object's scale applied, and the Bullet
// shape made from it.
#include <memory>

#include "platform/physics/Collider.h"

class btCollisionShape;

namespace platform::physics_detail {

struct ShapeLimits {
    static constexpr float kMinDimension = 1e-3f;  // smaller shapes are grown to this
    static constexpr float kMargin = 0.04f;        // Bullet's usual convex margin
    static constexpr float kMarginShare = 0.2f;    // of the smallest half extent, for small boxes
};

// World-sized shape in the object's rotated frame; offset is the scaled centre.
struct ScaledShape {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    Vector3 offset{0.f};
    Vector3 halfExtents{0.5f};  // box
    float radius = 0.5f;        // sphere, capsule
    float halfSegment = 0.f;    // capsule: half the straight part
    int axis = 1;               // capsule
    bool operator==(const ScaledShape&) const = default;
};

ScaledShape ScaleShape(const ColliderShape& shape, const Vector3& lossyScale);
// The shape without its offset.
std::unique_ptr<btCollisionShape> MakeShape(const ScaledShape& shape);
// Smallest extent, for continuous collision of fast bodies.
float SmallestExtent(const ScaledShape& shape);

}  // namespace platform::physics_detail
