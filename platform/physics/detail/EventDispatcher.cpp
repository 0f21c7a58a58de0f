/*
 * Hands one event of a collider pair to the components on both sides, the lo side first. Each
 * side's receivers are gathered as handles before its first callback, so a component that a
 * callback adds there is not called for this event, and each handle is resolved again right before
 * its call. Collision data is written from the receiver's point of view, so normals and velocities
 * change sign between the two sides.
 */
#include "platform/physics/detail/EventDispatcher.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics_detail {
namespace {

bool Receives(const Component* c) {
    return c && !c->IsDestroyed() && c->enabled() && c->created() && !c->gameObject()->IsDestroyed() &&
           c->gameObject()->activeInHierarchy();
}

// The body's components follow the collider's own. A body on the same object is skipped, or its
// components would be called twice.
std::vector<Handle<Component>> Receivers(Collider* self) {
    std::vector<Handle<Component>> out;
    GameObject* go = self->gameObject();
    for (auto& c : go->components()) out.emplace_back(c.get());
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != go) {
        for (auto& c : body->gameObject()->components()) out.emplace_back(c.get());
    }
    return out;
}

Collision MakeCollision(const PhysicsEvent& e, Collider* self, Collider* other, bool loSide) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.thisCollider = self;
    // The other side's velocity minus the receiver's: with lo at 2 and hi at 5 along x, lo gets 3
    // and hi gets -3.
    col.relativeVelocity = loSide ? e.hiVelocity - e.loVelocity : e.loVelocity - e.hiVelocity;
    for (const ContactSample& s : e.contacts) {
        ContactPoint p;
        p.point = s.point;
        // The stored normal runs from hi toward lo, so it is negated for hi and each receiver gets
        // one that points toward itself.
        p.normal = loSide ? s.normal : -s.normal;
        p.separation = s.separation;
        p.thisCollider = self;
        p.otherCollider = other;
        col.contacts.push_back(p);
    }
    return col;
}

void Call(Component* c, const PhysicsEvent& e, Collider* other, const Collision* col) {
    switch (e.type) {
        case PhysicsEvent::Type::TriggerEnter: c->OnTriggerEnter(other); break;
        case PhysicsEvent::Type::TriggerStay: c->OnTriggerStay(other); break;
        case PhysicsEvent::Type::TriggerExit: c->OnTriggerExit(other); break;
        case PhysicsEvent::Type::CollisionEnter: c->OnCollisionEnter(*col); break;
    }
}

}  // namespace

void EventDispatcher::Deliver(const PhysicsEvent& event, const std::function<bool()>& stillOpen) {
    if (!stillOpen()) return;
    DeliverSide(event, true);
    if (!stillOpen()) return;
    DeliverSide(event, false);
}

void EventDispatcher::DeliverSide(const PhysicsEvent& e, bool loSide) {
    const Handle<Collider>& selfHandle = loSide ? e.loCollider : e.hiCollider;
    const Handle<Collider>& otherHandle = loSide ? e.hiCollider : e.loCollider;
    Collider* self = selfHandle.get();
    Collider* other = otherHandle.get();
    if (!self || !other) return;
    bool collision = e.type == PhysicsEvent::Type::CollisionEnter;
    for (const Handle<Component>& h : Receivers(self)) {
        self = selfHandle.get();
        other = otherHandle.get();
        if (!self || !other) return;  // freed by an earlier callback
        Component* c = h.get();
        if (!Receives(c)) continue;
        if (collision) {
            // Rebuilt per call: an earlier callback may have removed the other body.
            Collision col = MakeCollision(e, self, other, loSide);
            Call(c, e, other, &col);
        } else {
            Call(c, e, other, nullptr);
        }
    }
}

}  // namespace platform::physics_detail
