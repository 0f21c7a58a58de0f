/*
 * Rebuilds a recorded physics world in plain Bullet and plays it back step by step. StepOnce
 * applies the changes of one recorded step and then simulates by the recording's dt. Steps must
 * run in order from the first, as later ones name by serial the objects and joints that earlier
 * ones added. Impl keeps its own copy of the recording and owns the Bullet objects made from it,
 * so Restart can empty the world and begin again.
 */
#include "platform/physics/PhysicsReplay.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <vector>

namespace platform {
namespace {

btVector3 Vec(const RecordedVector& v) { return {v[0], v[1], v[2]}; }
btTransform Pose(const RecordedPose& p) {
    // btQuaternion takes x, y, z, w, the order in which the pose stores them after the position.
    return btTransform(btQuaternion(p[3], p[4], p[5], p[6]), btVector3(p[0], p[1], p[2]));
}

// The world's pair filter on the recorded body and layer of each object.
class ReplayFilter : public btOverlapFilterCallback {
public:
    explicit ReplayFilter(const std::array<uint32_t, 32>* ignored) : ignored_(ignored) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // An own callback replaces Bullet's group and mask test, so that test is repeated here.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        // Index 0 marks static objects, which never pair with each other. Two objects with the
        // same nonzero index belong to one body and do not meet either.
        int ba = oa->getUserIndex(), bb = ob->getUserIndex();
        if (ba == 0 && bb == 0) return false;
        if (ba == bb) return false;
        // One object's layer picks the row, the other's the bit: for layers 3 and 5, bit 5 of row
        // 3 refuses the pair. Only one row is read and the order of a and b is not fixed, so the
        // table must hold an ignored pair in both rows. The & 31 keeps index and shift in range.
        return ((*ignored_)[static_cast<size_t>(oa->getUserIndex2() & 31)] & (1u << (ob->getUserIndex2() & 31))) == 0;
    }

private:
    const std::array<uint32_t, 32>* ignored_;
};

}  // namespace

struct PhysicsReplay::Impl {
    // The filter points into the member copy, not the argument, so recording must stay declared
    // before filter and outlive it.
    explicit Impl(const PhysicsRecording& r) : recording(r), filter(&recording.ignoredLayers) { Build(); }
    ~Impl() { Clear(); }

    void Build() {
        config = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        // The world only borrows these four parts; they have to outlive it.
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
        world->setGravity(Vec(recording.gravity));
        // Set while the world is still empty, so that no pair is formed without the filter.
        world->getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then refreshes the bounds of active objects only, which is why Apply updates a
        // moved object's bounds itself.
        world->setForceUpdateAllAabbs(false);
        // Pairs are sought in one pass during the step and not at each change of bounds.
        broadphase->m_deferedcollide = true;
        next = 0;
    }

    void Clear() {
        // Joints go first because they refer to the bodies, then the objects leave the world
        // before they are freed. The world goes before the parts it borrows, in the reverse order
        // of Build.
        for (auto& [serial, j] : joints) world->removeConstraint(j.get());
        joints.clear();
        for (auto& [serial, o] : objects) RemoveObject(*o->object);
        objects.clear();
        world.reset();
        solver.reset();
        broadphase.reset();
        dispatcher.reset();
        config.reset();
    }

    struct Object {
        // Declared before object so that the shapes are destroyed after the object that uses them.
        std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the compound's children after it
        std::unique_ptr<btCollisionObject> object;
    };

    btCollisionShape* MakeShape(const RecordedShape& s, std::vector<std::unique_ptr<btCollisionShape>>& keep) {
        std::unique_ptr<btCollisionShape> shape;
        switch (s.kind) {
            case RecordedShape::Kind::Box:
                // btBoxShape counts the margin as part of the half extents it is given, so it is
                // added back: 0.46 with a margin of 0.04 makes 0.5.
                shape = std::make_unique<btBoxShape>(Vec(s.size) + btVector3(s.margin, s.margin, s.margin));
                break;
            case RecordedShape::Kind::Sphere: shape = std::make_unique<btSphereShape>(s.size[0]); break;
            case RecordedShape::Kind::Capsule:
                // Bullet wants the full distance between the cap centers and the recording has
                // half of it: 0.5 is passed as 1.
                if (s.axis == 0) shape = std::make_unique<btCapsuleShapeX>(s.size[0], 2.f * s.size[1]);
                else if (s.axis == 2) shape = std::make_unique<btCapsuleShapeZ>(s.size[0], 2.f * s.size[1]);
                else shape = std::make_unique<btCapsuleShape>(s.size[0], 2.f * s.size[1]);
                break;
            case RecordedShape::Kind::Compound: {
                auto compound = std::make_unique<btCompoundShape>();
                for (size_t i = 0; i < s.children.size(); ++i) {
                    // A compound holds bare pointers to its children. The recursive call stores
                    // them in keep, ahead of the compound itself, and they must live as long as it
                    // does.
                    compound->addChildShape(Pose(s.childPoses[i]), MakeShape(s.children[i], keep));
                }
                shape = std::move(compound);
                break;
            }
            case RecordedShape::Kind::Other: shape = std::make_unique<btEmptyShape>(); break;
        }
        shape->setMargin(s.margin);
        keep.push_back(std::move(shape));
        return keep.back().get();
    }

    void Add(const RecordedObject& r) {
        auto o = std::make_unique<Object>();
        btCollisionShape* shape = MakeShape(r.shape, o->shapes);
        btTransform pose = Pose(r.pose);
        if (r.rigid) {
            // No motion state is given, so Bullet reads and writes the pose on the body itself.
            btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, shape);
            auto body = std::make_unique<btRigidBody>(info);
            // The recording holds inverses: 0.5 becomes mass 2. An inverse of 0 stands for
            // immovable, which Bullet writes as mass 0, and is kept from the division.
            body->setMassProps(r.inverseMass > 0.f ? 1.f / r.inverseMass : 0.f,
                               btVector3(r.inverseInertia[0] > 0.f ? 1.f / r.inverseInertia[0] : 0.f,
                                         r.inverseInertia[1] > 0.f ? 1.f / r.inverseInertia[1] : 0.f,
                                         r.inverseInertia[2] > 0.f ? 1.f / r.inverseInertia[2] : 0.f));
            body->setCollisionFlags(r.collisionFlags);  // after: mass 0 marks static
            body->updateInertiaTensor();
            body->setDamping(r.linearDamping, r.angularDamping);
            body->setLinearFactor(Vec(r.linearFactor));
            body->setAngularFactor(Vec(r.angularFactor));
            body->setFlags(r.bodyFlags);
            body->setCcdMotionThreshold(r.ccdThreshold);
            body->setCcdSweptSphereRadius(r.ccdRadius);
            body->setWorldTransform(pose);
            // With both poses equal, a kinematic body gets no false speed from a jump out of the
            // origin on its first step.
            body->setInterpolationWorldTransform(pose);
            body->setLinearVelocity(Vec(r.linearVelocity));
            body->setAngularVelocity(Vec(r.angularVelocity));
            // The pair filter reads these two indices, so they are set before the body enters the
            // world.
            body->setUserIndex(r.filterBody);
            body->setUserIndex2(r.layer);
            world->addRigidBody(body.get(), r.group, r.mask);
            // addRigidBody may overwrite gravity with the world's and put a static body to sleep,
            // so the recorded gravity and activation are set after it.
            body->setGravity(Vec(r.gravity));
            body->forceActivationState(r.activation);
            body->setDeactivationTime(r.deactivationTime);
            o->object = std::move(body);
        } else {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape);
            object->setCollisionFlags(r.collisionFlags);
            object->forceActivationState(r.activation);
            object->setWorldTransform(pose);
            object->setInterpolationWorldTransform(pose);
            object->setUserIndex(r.filterBody);
            object->setUserIndex2(r.layer);
            world->addCollisionObject(object.get(), r.group, r.mask);
            o->object = std::move(object);
        }
        // A serial must not be in use here: replacing an entry would free an object that the world
        // still points to.
        objects[r.serial] = std::move(o);
    }

    void RemoveObject(btCollisionObject& o) {
        if (btRigidBody* b = btRigidBody::upcast(&o)) {
            world->removeRigidBody(b);
        } else {
            world->removeCollisionObject(&o);
        }
    }

    btCollisionObject* Find(int serial) {
        auto it = objects.find(serial);
        return it != objects.end() ? it->second->object.get() : nullptr;
    }

    void Apply(const RecordedStep& s) {
        // The order of the blocks matters. Joints leave before the bodies they hold, and objects
        // are added before the poses, motions and joints that name them. Activation follows the
        // poses because a moved body is woken there and the recorded state has to win.
        for (int serial : s.removedJoints) {
            if (auto it = joints.find(serial); it != joints.end()) {
                world->removeConstraint(it->second.get());
                joints.erase(it);
            }
        }
        for (int serial : s.removed) {
            if (auto it = objects.find(serial); it != objects.end()) {
                RemoveObject(*it->second->object);
                objects.erase(it);
            }
        }
        for (const RecordedObject& r : s.added) Add(r);
        for (const auto& [serial, pose] : s.poses) {
            btCollisionObject* o = Find(serial);
            if (!o) continue;
            btTransform t = Pose(pose);
            o->setWorldTransform(t);
            btRigidBody* b = btRigidBody::upcast(o);
            // Kinematic bodies take their speed from the last pose.
            if (!b || !b->isKinematicObject()) o->setInterpolationWorldTransform(t);
            // A sleeping body would otherwise stay where it was put and not be simulated.
            if (b && !b->isStaticOrKinematicObject()) b->activate(true);
            // Static and sleeping objects get no new bounds from the step, so without this they
            // would still be paired at their old place.
            world->updateSingleAabb(o);
        }
        for (const RecordedMotion& m : s.velocities) {
            if (btRigidBody* b = btRigidBody::upcast(Find(m.serial))) {
                b->setLinearVelocity(Vec(m.linear));
                b->setAngularVelocity(Vec(m.angular));
            }
        }
        for (const RecordedMotion& m : s.forces) {
            if (btRigidBody* b = btRigidBody::upcast(Find(m.serial))) {
                // Forces add up on the body and Bullet clears them after the step, so each
                // recorded step brings its own totals.
                b->applyCentralForce(Vec(m.linear));
                b->applyTorque(Vec(m.angular));
            }
        }
        for (const auto& [serial, state] : s.activation) {
            if (btCollisionObject* o = Find(serial)) o->forceActivationState(state);
        }
        for (const RecordedJoint& j : s.addedJoints) {
            btRigidBody* a = btRigidBody::upcast(Find(j.bodyA));
            // Bullet's shared fixed body stands in for the world and is not one of the replay's
            // objects.
            btRigidBody* b = j.bodyB < 0 ? &btTypedConstraint::getFixedBody() : btRigidBody::upcast(Find(j.bodyB));
            if (!a || !b) continue;
            auto c = std::make_unique<btConeTwistConstraint>(*a, *b, Pose(j.frameA), Pose(j.frameB));
            c->setLimit(j.swing1, j.swing2, j.twist);
            world->addConstraint(c.get(), j.disableCollisions);
            joints[j.serial] = std::move(c);
        }
    }

    PhysicsRecording recording;
    ReplayFilter filter;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::map<int, std::unique_ptr<Object>> objects;
    std::map<int, std::unique_ptr<btConeTwistConstraint>> joints;
    size_t next = 0;
};

PhysicsReplay::PhysicsReplay(const PhysicsRecording& recording) : impl_(std::make_unique<Impl>(recording)) {}
PhysicsReplay::~PhysicsReplay() = default;

bool PhysicsReplay::StepOnce() {
    Impl& i = *impl_;
    // Past the last step the world stays as it is.
    if (i.next >= i.recording.steps.size()) return false;
    i.Apply(i.recording.steps[i.next++]);
    // With 0 substeps Bullet takes a single step of exactly dt and carries no leftover time into
    // the next call.
    i.world->stepSimulation(i.recording.dt, 0, i.recording.dt);
    return true;
}

void PhysicsReplay::Restart() {
    impl_->Clear();
    // Build also sets next back to 0; the world stays empty until StepOnce applies the first step.
    impl_->Build();
}

int PhysicsReplay::stepsDone() const { return static_cast<int>(impl_->next); }
// Rigid bodies are collision objects too, so this counts both kinds.
int PhysicsReplay::objectCount() const { return impl_->world->getNumCollisionObjects(); }
int PhysicsReplay::jointCount() const { return impl_->world->getNumConstraints(); }

}  // namespace platform
