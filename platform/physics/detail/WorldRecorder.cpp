/*
 * Records what changes in a Bullet world from outside between steps. BeforeStep compares the live
 * objects and joints with the copies kept in objects_ and joints_, and appends one RecordedStep of
 * additions, removals, moves, velocities and forces. AfterStep then overwrites the kept poses,
 * activation states and velocities with Bullet's results, so the next comparison sees only what
 * others changed. The two calls must bracket each step. Objects and joints are matched by serials
 * from one shared counter, stored on the Bullet objects themselves.
 */
#include "platform/physics/detail/WorldRecorder.h"

#include "platform/physics/detail/WorldRecords.h"

namespace platform::physics_detail {
namespace {

RecordedVector Vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

RecordedPose Pose(const btTransform& t) {
    const btVector3& p = t.getOrigin();
    btQuaternion q = t.getRotation();
    return {p.x(), p.y(), p.z(), q.x(), q.y(), q.z(), q.w()};
}

// Calls itself for compound children; childPoses and children grow together, so the same index
// belongs to the same child. A shape type not listed keeps its default kind and carries only its
// margin.
RecordedShape ShapeOf(const btCollisionShape& s) {
    RecordedShape out;
    out.margin = s.getMargin();
    switch (s.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            out.kind = RecordedShape::Kind::Box;
            // Bullet keeps the box core and its margin apart, and the margin is already in
            // out.margin. A box with half extent 0.5 and margin 0.04 gives 0.46 here, so the full
            // half extent is the sum of the two.
            out.size = Vec(static_cast<const btBoxShape&>(s).getHalfExtentsWithoutMargin());
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            out.kind = RecordedShape::Kind::Sphere;
            out.size = {static_cast<const btSphereShape&>(s).getRadius(), 0.f, 0.f};
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(s);
            out.kind = RecordedShape::Kind::Capsule;
            out.axis = c.getUpAxis();
            // Bullet's half height covers only the cylinder, not the caps: radius 0.5 and half
            // height 1 make a capsule 3 units long.
            out.size = {c.getRadius(), c.getHalfHeight(), 0.f};
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCompoundShape&>(s);
            out.kind = RecordedShape::Kind::Compound;
            for (int i = 0; i < c.getNumChildShapes(); ++i) {
                out.childPoses.push_back(Pose(c.getChildTransform(i)));
                out.children.push_back(ShapeOf(*c.getChildShape(i)));
            }
            break;
        }
        default: break;
    }
    return out;
}

bool Disables(btConeTwistConstraint& c) {
    // Bullet keeps a constraint reference on the bodies only when the joined
    // pair must not collide.
    auto& a = const_cast<btRigidBody&>(c.getRigidBodyA());  // Bullet has no const reader
    // Searching body A is enough, because Bullet adds the reference to both bodies together.
    for (int i = 0; i < a.getNumConstraintRefs(); ++i) {
        if (a.getConstraintRef(i) == &c) return true;
    }
    return false;
}

}  // namespace

RecordedObject WorldRecorder::Describe(const btCollisionObject& o, int serial) const {
    RecordedObject r;
    r.serial = serial;
    r.shape = ShapeOf(*o.getCollisionShape());
    r.pose = Pose(o.getWorldTransform());
    r.collisionFlags = o.getCollisionFlags();
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    r.group = proxy ? proxy->m_collisionFilterGroup : 0;
    r.mask = proxy ? proxy->m_collisionFilterMask : 0;
    r.activation = o.getActivationState();
    r.deactivationTime = o.getDeactivationTime();
    // The cast relies on the user pointer being either null or a Proxy; with null, filterBody and
    // layer keep their defaults.
    if (const auto* p = static_cast<const Proxy*>(o.getUserPointer())) {
        r.filterBody = static_cast<int>(p->bodyId);
        r.layer = p->layer;
    }
    // upcast gives null for plain collision objects, which leaves the rigid-body fields at their
    // defaults.
    if (const btRigidBody* b = btRigidBody::upcast(&o)) {
        r.rigid = true;
        r.inverseMass = b->getInvMass();
        r.inverseInertia = Vec(b->getInvInertiaDiagLocal());
        r.linearDamping = b->getLinearDamping();
        r.angularDamping = b->getAngularDamping();
        r.linearFactor = Vec(b->getLinearFactor());
        r.angularFactor = Vec(b->getAngularFactor());
        r.gravity = Vec(b->getGravity());
        r.bodyFlags = b->getFlags();
        r.ccdThreshold = b->getCcdMotionThreshold();
        r.ccdRadius = b->getCcdSweptSphereRadius();
        r.linearVelocity = Vec(b->getLinearVelocity());
        r.angularVelocity = Vec(b->getAngularVelocity());
    }
    return r;
}

RecordedJoint WorldRecorder::Describe(btConeTwistConstraint& c, int serial) const {
    RecordedJoint j;
    j.serial = serial;
    j.bodyA = c.getRigidBodyA().getUserIndex3();
    const btRigidBody& b = c.getRigidBodyB();
    // A joint made with a single body is tied to Bullet's shared fixed body. That one gets -1,
    // which cannot clash with a serial because those start at 0.
    j.bodyB = &b == &btTypedConstraint::getFixedBody() ? -1 : b.getUserIndex3();
    j.frameA = Pose(c.getAFrame());
    j.frameB = Pose(c.getBFrame());
    j.swing1 = c.getSwingSpan1();
    j.swing2 = c.getSwingSpan2();
    j.twist = c.getTwistSpan();
    j.disableCollisions = Disables(c);
    return j;
}

void WorldRecorder::BeforeStep(btDiscreteDynamicsWorld& world, float dt) {
    into_->dt = dt;
    into_->gravity = Vec(world.getGravity());
    RecordedStep step;
    // Entries still unmarked after the walks below belong to things that left the world or
    // changed.
    for (auto& [serial, seen] : objects_) seen.present = false;
    for (auto& [serial, seen] : joints_) seen.present = false;

    std::vector<std::pair<int, btConeTwistConstraint*>> liveJoints;
    for (int i = 0; i < world.getNumConstraints(); ++i) {
        auto* c = dynamic_cast<btConeTwistConstraint*>(world.getConstraint(i));
        if (!c) continue;
        // Bullet starts this id at -1, so a negative value means the joint has no serial yet.
        if (c->getUserConstraintId() < 0) c->setUserConstraintId(nextSerial_++);
        liveJoints.emplace_back(c->getUserConstraintId(), c);
    }
    // A joint that changed is replayed as removed and added again.
    for (auto& [serial, c] : liveJoints) {
        auto it = joints_.find(serial);
        bool same = it != joints_.end() && it->second.swing1 == c->getSwingSpan1() &&
                    it->second.swing2 == c->getSwingSpan2() && it->second.twist == c->getTwistSpan();
        // A changed joint stays unmarked, so the next loop erases it and the last loop adds it
        // back under the same serial. If swing1 goes from 0.5 to 0.6, the serial lands in both
        // removedJoints and addedJoints.
        if (it != joints_.end()) it->second.present = same;
    }
    for (auto it = joints_.begin(); it != joints_.end();) {
        if (it->second.present) {
            ++it;
            continue;
        }
        step.removedJoints.push_back(it->first);
        it = joints_.erase(it);
    }

    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    std::vector<btCollisionObject*> fresh;
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        if (o->getUserIndex3() < 0) o->setUserIndex3(nextSerial_++);
        int serial = o->getUserIndex3();
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        const btRigidBody* body = btRigidBody::upcast(o);
        auto it = objects_.find(serial);
        // The shape is compared by address. An object without a broadphase proxy does not count as
        // the same, so it is recorded as removed and added again.
        bool same = it != objects_.end() && it->second.shape == o->getCollisionShape() &&
                    it->second.flags == o->getCollisionFlags() && proxy &&
                    it->second.group == proxy->m_collisionFilterGroup &&
                    it->second.mask == proxy->m_collisionFilterMask &&
                    it->second.inverseMass == (body ? body->getInvMass() : 0.f);
        if (!same) {
            if (it != objects_.end()) {
                // The serial then appears in both removed and added of one step, so a replay has
                // to apply removals first.
                step.removed.push_back(serial);
                objects_.erase(it);
            }
            fresh.push_back(o);
            continue;
        }
        Seen& seen = it->second;
        seen.present = true;
        // The kept pose is the one Bullet left after the last step, so a difference means
        // something else moved the object.
        if (!(seen.pose == o->getWorldTransform())) step.poses.emplace_back(serial, Pose(o->getWorldTransform()));
        if (seen.activation != o->getActivationState()) step.activation.emplace_back(serial, o->getActivationState());
        // Velocities and forces matter only for dynamic bodies; Bullet works out a kinematic
        // body's velocity from its motion.
        if (body && !body->isStaticOrKinematicObject()) {
            if (seen.linear != body->getLinearVelocity() || seen.angular != body->getAngularVelocity()) {
                step.velocities.push_back({serial, Vec(body->getLinearVelocity()), Vec(body->getAngularVelocity())});
            }
            // Bullet clears accumulated forces after stepping, so a nonzero total is new and needs
            // no kept copy to compare with.
            if (!body->getTotalForce().isZero() || !body->getTotalTorque().isZero()) {
                step.forces.push_back({serial, Vec(body->getTotalForce()), Vec(body->getTotalTorque())});
            }
        }
    }
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (it->second.present) {
            ++it;
            continue;
        }
        step.removed.push_back(it->first);
        it = objects_.erase(it);
    }
    // This must follow the sweep above: the new entries have present still false and would be
    // erased at once. Pose, activation and velocities are not filled here, since AfterStep sets
    // them before they are compared.
    for (btCollisionObject* o : fresh) {
        step.added.push_back(Describe(*o, o->getUserIndex3()));
        Seen& seen = objects_[o->getUserIndex3()];
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        const btRigidBody* body = btRigidBody::upcast(o);
        seen.shape = o->getCollisionShape();
        seen.flags = o->getCollisionFlags();
        seen.group = proxy ? proxy->m_collisionFilterGroup : 0;
        seen.mask = proxy ? proxy->m_collisionFilterMask : 0;
        seen.inverseMass = body ? body->getInvMass() : 0.f;
    }
    // Joints come after the objects because Describe reads the bodies' serials, which the object
    // walk hands out.
    for (auto& [serial, c] : liveJoints) {
        if (joints_.count(serial)) continue;
        step.addedJoints.push_back(Describe(*c, serial));
        joints_[serial] = SeenJoint{c->getSwingSpan1(), c->getSwingSpan2(), c->getTwistSpan(), true};
    }
    into_->steps.push_back(std::move(step));
}

void WorldRecorder::AfterStep(btDiscreteDynamicsWorld& world) {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        auto it = objects_.find(o->getUserIndex3());
        // An object that entered after BeforeStep has no entry yet; the next BeforeStep records it
        // as added.
        if (it == objects_.end()) continue;
        it->second.pose = o->getWorldTransform();
        it->second.activation = o->getActivationState();
        if (const btRigidBody* b = btRigidBody::upcast(o)) {
            it->second.linear = b->getLinearVelocity();
            it->second.angular = b->getAngularVelocity();
        }
    }
}

}  // namespace platform::physics_detail
