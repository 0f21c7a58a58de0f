/*
 * Applies an object's scale to a collider shape and builds the matching Bullet shape. ScaleShape
 * does the clamping, so MakeShape and SmallestExtent can rely on its positive sizes. The offset is
 * left out of the Bullet shape, so the caller has to place it.
 */
#include "platform/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/BulletMath.h"

namespace platform::physics_detail {
namespace {

float Dim(float v) { return std::max(std::fabs(v), ShapeLimits::kMinDimension); }

std::unique_ptr<btCollisionShape> MakeBox(const Vector3& half) {
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    float smallest = std::min({half.x, half.y, half.z});
    // A half extent of 0.1 gets margin 0.02; from 0.2 upwards the cap of 0.04 applies.
    box->setMargin(std::min(ShapeLimits::kMargin, smallest * ShapeLimits::kMarginShare));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(int axis, float radius, float halfSegment) {
    // Bullet's capsule height spans only the straight part, without the caps.
    float height = halfSegment * 2.f;
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, height);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, height);
        default: return std::make_unique<btCapsuleShape>(radius, height);
    }
}

}  // namespace

ScaledShape ScaleShape(const ColliderShape& shape, const Vector3& lossyScale) {
    Vector3 s{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    ScaledShape out;
    out.kind = shape.kind;
    // The signed scale is used here, so mirroring moves the centre: centre x 1 at scale -2 gives
    // -2. Sizes use the absolute scale.
    out.offset = shape.center * lossyScale;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            out.halfExtents = Vector3(Dim(shape.size.x * s.x), Dim(shape.size.y * s.y), Dim(shape.size.z * s.z)) * 0.5f;
            break;
        case ColliderShape::Kind::Sphere:
            out.radius = Dim(shape.radius * std::max({s.x, s.y, s.z}));
            // A sphere can't stretch per axis, so the largest scale wins.
            break;
        case ColliderShape::Kind::Capsule: {
            out.axis = std::clamp(shape.direction, 0, 2);
            float across = std::max(s[(out.axis + 1) % 3], s[(out.axis + 2) % 3]);
            out.radius = Dim(shape.radius * across);
            // The height includes both caps. Unscaled, height 2 and radius 0.5 give 0.5; height
            // 0.8 would give -0.1 and becomes 0, leaving a sphere.
            out.halfSegment = std::max(0.f, std::fabs(shape.height) * s[out.axis] * 0.5f - out.radius);
            break;
        }
    }
    return out;
}

std::unique_ptr<btCollisionShape> MakeShape(const ScaledShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule: return MakeCapsule(shape.axis, shape.radius, shape.halfSegment);
        case ColliderShape::Kind::Box: break;
    }
    return MakeBox(shape.halfExtents);
}

float SmallestExtent(const ScaledShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
        // The straight part only adds length, so the radius is a capsule's smallest half size,
        // comparable with a box's half extents.
        case ColliderShape::Kind::Capsule: return shape.radius;
        case ColliderShape::Kind::Box: break;
    }
    return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
}

}  // namespace platform::physics_detail
