#pragma once
// World queries and settings. Queries see the world as it will be simulated at
// the next step (colliders added, moved or switched since are included).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct PhysicsLayers {
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or none
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    Transform* transform() const;    // the collider's object
};

class Physics {
public:
    // Colliders whose shape overlaps the sphere, in a stable order. Layers are
    // bits of layerMask (1 << layer).
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                uint32_t layerMask = PhysicsLayers::kAllLayers,
                                                bool includeTriggers = true);
    // halfExtents: half the box's edge lengths.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1.f, 0.f, 0.f, 0.f),
                                             uint32_t layerMask = PhysicsLayers::kAllLayers,
                                             bool includeTriggers = true);
    static bool CheckSphere(const Vector3& center, float radius, uint32_t layerMask = PhysicsLayers::kAllLayers,
                            bool includeTriggers = true);
    // Nearest hit along direction within maxDistance; a ray starting inside a
    // shape does not hit that shape.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        RaycastHit* hit = nullptr, uint32_t layerMask = PhysicsLayers::kAllLayers,
                        bool includeTriggers = true);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Colliders on these two layers neither touch nor report each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace platform
