#pragma once
// Internal: turns the manifolds of each step into enter, stay, exit and
// collision events by comparing the touching pairs with the previous step's.
// Trigger pairs touch while a point is at distance <= 0; their manifolds are
// cleared after reading so no stale point delays an exit. A solid pair starts
// touching within the contact slop and lasts while its manifold has points.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/detail/PhysicsEvent.h"

class btDispatcher;
class btCollisionObject;
class btPersistentManifold;

namespace platform::physics_detail {

struct ColliderRecord;

class ContactTracker {
public:
    using Resolver = std::function<ColliderRecord*(const btCollisionObject*, int childIndex)>;
    using VelocityOf = std::function<Vector3(const ColliderRecord&)>;

    // Reads every manifold of the step and returns its events in pair order.
    std::vector<PhysicsEvent> Update(btDispatcher& dispatcher, const Resolver& resolve, const VelocityOf& velocity,
                                     float contactSlop);
    // Ends every pair of a collider that left the world; returns the exits of
    // its trigger pairs.
    std::vector<PhysicsEvent> Close(uint64_t colliderId);
    bool IsOpen(const PhysicsEvent& event) const;
    size_t pairCount() const { return pairs_.size(); }
    void Clear() { pairs_.clear(); }

private:
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct PairState {
        bool trigger = false;
        uint64_t serial = 0;
        Handle<Collider> lo, hi;
    };
    struct Touch {
        bool trigger = false;
        bool touching = false;  // within the entry distance
        bool anyPoint = false;  // the manifold still holds points
        Handle<Collider> lo, hi;
        std::vector<ContactSample> contacts;
        Vector3 loVelocity{0.f}, hiVelocity{0.f};
    };
    using Touches = std::map<PairKey, Touch>;

    static void ReadManifold(const btPersistentManifold& m, const Resolver& resolve, const VelocityOf& velocity,
                             float contactSlop, Touches& touches);
    std::vector<PhysicsEvent> Diff(Touches& touches);
    PhysicsEvent MakeEvent(PhysicsEvent::Type type, const PairKey& key, const PairState& pair) const;

    std::map<PairKey, PairState> pairs_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform::physics_detail
