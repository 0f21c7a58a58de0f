/*
 * Turns Bullet's contact manifolds into an ordered list of trigger and collision events. Update
 * merges the contact points into one Touch per pair of colliders, and Diff compares those with
 * pairs_, the pairs left open by the previous call, then replaces it. Each call therefore counts
 * as one step. Every opening of a pair gets a fresh serial, by which IsOpen recognises events
 * whose pair was closed by Close, or reopened, before delivery.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldRecords.h"

namespace platform::physics_detail {
namespace {

// Order of events within one pair and step.
int Phase(PhysicsEvent::Type type) {
    // Exit comes first so that a pair that turns from trigger to solid ends its trigger before its
    // CollisionEnter.
    switch (type) {
        case PhysicsEvent::Type::TriggerExit: return 0;
        case PhysicsEvent::Type::TriggerEnter: return 1;
        case PhysicsEvent::Type::TriggerStay: return 2;
        case PhysicsEvent::Type::CollisionEnter: return 3;
    }
    return 4;
}

bool HasTrigger(const btPersistentManifold& m) {
    return !m.getBody0()->hasContactResponse() || !m.getBody1()->hasContactResponse();
}

}  // namespace

std::vector<PhysicsEvent> ContactTracker::Update(btDispatcher& dispatcher, const Resolver& resolve,
                                                 const VelocityOf& velocity, float contactSlop) {
    Touches touches;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        ReadManifold(*m, resolve, velocity, contactSlop, touches);
        // Manifolds keep points between steps. Clearing after the read makes the next trigger
        // result rest on newly found points, not on cached ones.
        if (HasTrigger(*m)) m->clearManifold();
    }
    return Diff(touches);
}

void ContactTracker::ReadManifold(const btPersistentManifold& m, const Resolver& resolve, const VelocityOf& velocity,
                                  float contactSlop, Touches& touches) {
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        // The index picks the collider within a body's shape, so points of one manifold may belong
        // to different pairs.
        ColliderRecord* a = resolve(m.getBody0(), p.m_index0);
        ColliderRecord* b = resolve(m.getBody1(), p.m_index1);
        if (!a || !b || a->id == b->id) continue;
        if (a->placement.bodyId == 0 && b->placement.bodyId == 0) continue;  // static pairs report nothing
        // Ordering by id gives a pair the same key whichever body Bullet lists first: 7 and 3
        // always become {3, 7}.
        bool aIsLo = a->id < b->id;
        ColliderRecord* lo = aIsLo ? a : b;
        ColliderRecord* hi = aIsLo ? b : a;
        Touch& t = touches[{lo->id, hi->id}];
        if (!t.anyPoint) {
            t.trigger = a->placement.trigger || b->placement.trigger;
            t.lo = lo->handle;
            t.hi = hi->handle;
            t.loVelocity = velocity(*lo);
            t.hiVelocity = velocity(*hi);
            t.anyPoint = true;
        }
        float distance = p.getDistance();
        // Negative distance is overlap. Triggers need 0 or less; with a slop of 0.005, solids
        // touch at 0.004 but not at 0.006. A point that is too far still leaves its entry in
        // touches, which Diff uses to keep solid pairs open.
        if (distance > (t.trigger ? 0.f : contactSlop)) continue;
        t.touching = true;
        if (t.trigger) continue;
        // Bullet's normal points from body 1 toward body 0.
        Vector3 normal = FromBt(p.m_normalWorldOnB);
        ContactSample s;
        s.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
        // Flipped when needed so that the stored normal always points from hi toward lo.
        s.normal = aIsLo ? normal : -normal;
        s.separation = distance;
        t.contacts.push_back(s);
    }
}

std::vector<PhysicsEvent> ContactTracker::Diff(Touches& touches) {
    std::map<PairKey, PairState> next;
    std::vector<std::pair<PairKey, PhysicsEvent>> events;
    auto emit = [&](PhysicsEvent::Type type, const PairKey& key, const PairState& pair) {
        events.emplace_back(key, MakeEvent(type, key, pair));
    };
    for (auto& [key, t] : touches) {
        auto old = pairs_.find(key);
        const PairState* had = old != pairs_.end() ? &old->second : nullptr;
        if (t.trigger) {
            if (!t.touching) continue;
            // An open trigger keeps its serial. A pair that was solid until now opens as new, and
            // its solid contact ends without an event.
            if (had && had->trigger) {
                next[key] = *had;
            } else {
                next[key] = PairState{true, nextSerial_++, t.lo, t.hi};
                emit(PhysicsEvent::Type::TriggerEnter, key, next[key]);
            }
            emit(PhysicsEvent::Type::TriggerStay, key, next[key]);
            continue;
        }
        // No test of touching here: an open solid pair lasts while any contact point remains, even
        // beyond the slop, so jitter around the limit does not repeat CollisionEnter.
        if (had && !had->trigger) {
            next[key] = *had;  // still in contact: no new enter
            continue;
        }
        if (!t.touching) continue;
        // Only a trigger can get here, as open solid pairs were handled above. The exit carries
        // the old serial and handles.
        if (had) emit(PhysicsEvent::Type::TriggerExit, key, *had);  // turned solid
        next[key] = PairState{false, nextSerial_++, t.lo, t.hi};
        PhysicsEvent e = MakeEvent(PhysicsEvent::Type::CollisionEnter, key, next[key]);
        // Deepest first: -0.02 comes before 0.003.
        std::stable_sort(t.contacts.begin(), t.contacts.end(),
                         [](const ContactSample& x, const ContactSample& y) { return x.separation < y.separation; });
        e.contacts = t.contacts;
        e.loVelocity = t.loVelocity;
        e.hiVelocity = t.hiVelocity;
        events.emplace_back(key, std::move(e));
    }
    for (auto& [key, pair] : pairs_) {
        // Needs the old pairs_, so it runs before the replacement below. A pair that already
        // turned solid is in next and gets no second exit.
        if (pair.trigger && !next.count(key)) emit(PhysicsEvent::Type::TriggerExit, key, pair);
    }
    pairs_ = std::move(next);
    // Sorting by pair makes the order independent of Bullet's manifold order and puts the exits
    // added last beside their pair's other events.
    std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return Phase(x.second.type) < Phase(y.second.type);
    });
    std::vector<PhysicsEvent> out;
    out.reserve(events.size());
    for (auto& [key, e] : events) out.push_back(std::move(e));
    return out;
}

PhysicsEvent ContactTracker::MakeEvent(PhysicsEvent::Type type, const PairKey& key, const PairState& pair) const {
    PhysicsEvent e;
    e.type = type;
    e.lo = key.first;
    e.hi = key.second;
    e.serial = pair.serial;
    // An exit's pair is already gone from the open set, so checking it would suppress the event.
    e.checkOpen = type != PhysicsEvent::Type::TriggerExit;
    e.loCollider = pair.lo;
    e.hiCollider = pair.hi;
    return e;
}

std::vector<PhysicsEvent> ContactTracker::Close(uint64_t colliderId) {
    std::vector<PhysicsEvent> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first != colliderId && it->first.second != colliderId) {
            ++it;
            continue;
        }
        // Solid pairs close silently; only triggers report an exit.
        if (it->second.trigger) exits.push_back(MakeEvent(PhysicsEvent::Type::TriggerExit, it->first, it->second));
        it = pairs_.erase(it);
    }
    return exits;
}

bool ContactTracker::IsOpen(const PhysicsEvent& event) const {
    if (!event.checkOpen) return true;
    auto it = pairs_.find({event.lo, event.hi});
    // If a pair opened with serial 5, closed and reopened with 9, a waiting event with 5 is
    // refused.
    return it != pairs_.end() && it->second.serial == event.serial;
}

}  // namespace platform::physics_detail
