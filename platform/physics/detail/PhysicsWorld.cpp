#include "platform/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/EventDispatcher.h"
#include "platform/physics/detail/QueryCallbacks.h"

namespace platform::physics_detail {
namespace {

uint64_t gNextId = 1;

int LayerIndex(int layer) { return std::clamp(layer, 0, PhysicsLayers::kLayerCount - 1); }

btTransform PoseOf(const Transform& t) { return ToBt(t.position(), t.rotation()); }

btTransform Offset(const Vector3& offset) { return btTransform(btQuaternion::getIdentity(), ToBt(offset)); }

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Bullet's damping is the share of speed lost per second; a drag of d keeps
// 1 / (1 + d * dt) of the speed each step.
float DampingFor(float drag) {
    const float dt = TimeConstants::kFixedDeltaTime;
    if (drag <= 0.f) return 0.f;
    float kept = std::pow(1.f / (1.f + drag * dt), 1.f / dt);
    return std::clamp(1.f - kept, 0.f, 1.f);
}

btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasConstraint(c, x) ? 0.f : 1.f, HasConstraint(c, y) ? 0.f : 1.f, HasConstraint(c, z) ? 0.f : 1.f};
}

bool Departed(const Component* c) {
    return c->IsDestroyed() || c->gameObject()->IsDestroyed() || !c->isActiveAndEnabled();
}

BodyConfig ConfigOf(const Rigidbody& rb) {
    BodyConfig c;
    c.kinematic = rb.isKinematic();
    c.mass = rb.mass();
    c.gravity = rb.useGravity();
    c.constraints = rb.constraints();
    c.drag = rb.drag();
    c.angularDrag = rb.angularDrag();
    return c;
}

}  // namespace

uint64_t NextPhysicsId() { return gNextId++; }

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
        return false;
    }
    auto* pa = static_cast<const Proxy*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
    auto* pb = static_cast<const Proxy*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
    if (!pa || !pb) return true;
    // Static pairs report nothing and never move; parts of one body never meet.
    if (pa->bodyId == 0 && pb->bodyId == 0) return false;
    if (pa->bodyId == pb->bodyId) return false;
    return ((*ignored_)[static_cast<size_t>(LayerIndex(pa->layer))] & (1u << LayerIndex(pb->layer))) == 0;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      gravity_(0.f, PhysicsSettings::kGravityY, 0.f) {
    world_->setGravity(ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, j] : joints_) {
        RemoveConstraint(*j);
        if (CharacterJoint* cj = j->handle.get()) cj->physicsId_ = 0;
    }
    for (auto& [id, c] : colliders_) {
        RemoveColliderObject(*c);
        if (Collider* col = c->handle.get()) col->physicsId_ = 0;
    }
    for (auto& [id, b] : bodies_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        if (Rigidbody* rb = b->handle.get()) rb->physicsId_ = 0;
    }
    joints_.clear();
    colliders_.clear();
    bodies_.clear();
}

// ---- settings ----

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (auto& [id, b] : bodies_) b->configured = false;
}

void PhysicsWorld::IgnoreLayers(int a, int b, bool ignore) {
    size_t ia = static_cast<size_t>(LayerIndex(a)), ib = static_cast<size_t>(LayerIndex(b));
    uint32_t bitA = 1u << ia, bitB = 1u << ib;
    ignored_[ia] = ignore ? (ignored_[ia] | bitB) : (ignored_[ia] & ~bitB);
    ignored_[ib] = ignore ? (ignored_[ib] | bitA) : (ignored_[ib] & ~bitA);
    refilter_ = true;
}

bool PhysicsWorld::LayersIgnored(int a, int b) const {
    return (ignored_[static_cast<size_t>(LayerIndex(a))] & (1u << LayerIndex(b))) != 0;
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->physicsId_ != 0 && colliders_.count(c->physicsId_)) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->id = NextPhysicsId();
    rec->handle = c;
    c->physicsId_ = rec->id;
    colliders_[rec->id] = std::move(rec);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    uint64_t id = c->physicsId_;
    if (id == 0) return;
    c->physicsId_ = 0;
    if (auto it = colliders_.find(id); it != colliders_.end()) {
        RemoveColliderObject(*it->second);  // a compound part goes with the body's next rebuild
        colliders_.erase(it);
    }
    DeliverExits(id);
}

void PhysicsWorld::ForgetCollider(uint64_t id) {
    if (auto it = colliders_.find(id); it != colliders_.end()) {
        RemoveColliderObject(*it->second);
        colliders_.erase(it);
    }
    tracker_.Close(id);
}

void PhysicsWorld::DeliverExits(uint64_t colliderId) {
    // At once, while the leaving collider is still readable.
    for (const PhysicsEvent& e : tracker_.Close(colliderId)) {
        EventDispatcher::Deliver(e, [] { return true; });
    }
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->physicsId_ != 0 && bodies_.count(b->physicsId_)) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->id = NextPhysicsId();
    rec->handle = b;
    b->physicsId_ = rec->id;
    bodies_[rec->id] = std::move(rec);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    uint64_t id = b->physicsId_;
    b->physicsId_ = 0;
    ForgetBody(id);
}

void PhysicsWorld::ForgetBody(uint64_t id) {
    auto it = bodies_.find(id);
    if (it == bodies_.end()) return;
    RemoveJointsOf(id);
    if (it->second->inWorld) world_->removeRigidBody(it->second->body.get());
    bodies_.erase(it);
}

void PhysicsWorld::AddJoint(CharacterJoint* j) {
    if (j->physicsId_ != 0 && joints_.count(j->physicsId_)) return;
    auto rec = std::make_unique<JointRecord>();
    rec->id = NextPhysicsId();
    rec->handle = j;
    j->physicsId_ = rec->id;
    joints_[rec->id] = std::move(rec);
}

void PhysicsWorld::RemoveJoint(CharacterJoint* j) {
    uint64_t id = j->physicsId_;
    j->physicsId_ = 0;
    ForgetJoint(id);
}

void PhysicsWorld::ForgetJoint(uint64_t id) {
    auto it = joints_.find(id);
    if (it == joints_.end()) return;
    RemoveConstraint(*it->second);
    joints_.erase(it);
}

// ---- lookups ----

BodyRecord* PhysicsWorld::FindBody(uint64_t id) {
    auto it = bodies_.find(id);
    return it != bodies_.end() ? it->second.get() : nullptr;
}

ColliderRecord* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) {
    auto* proxy = static_cast<const Proxy*>(object->getUserPointer());
    if (!proxy) return nullptr;
    uint64_t colliderId = proxy->id;
    if (proxy->kind == Proxy::Kind::Body) {
        BodyRecord* b = FindBody(proxy->id);
        if (!b || b->children.empty()) return nullptr;
        int count = static_cast<int>(b->children.size());
        if (childIndex < 0 || childIndex >= count) {
            if (count != 1) return nullptr;
            childIndex = 0;
        }
        colliderId = b->children[static_cast<size_t>(childIndex)].colliderId;
    }
    auto it = colliders_.find(colliderId);
    return it != colliders_.end() && it->second->placed ? it->second.get() : nullptr;
}

Vector3 PhysicsWorld::VelocityOf(const ColliderRecord& c) {
    // Dynamic bodies: the speed they came in with; kinematic ones: the speed
    // they followed their transform at during the step.
    BodyRecord* b = FindBody(c.placement.bodyId);
    Rigidbody* rb = b ? b->handle.get() : nullptr;
    if (!rb) return Vec3::zero;
    return b->config.kinematic ? rb->velocity() : b->velocityBefore;
}

bool PhysicsWorld::Accepts(const ColliderRecord& c, uint32_t layerMask, bool includeTriggers) const {
    if (c.placement.trigger && !includeTriggers) return false;
    Collider* col = c.handle.get();
    return col && (layerMask & (1u << LayerIndex(col->gameObject()->layer()))) != 0;
}

// ---- stepping ----

void PhysicsWorld::Step(float dt) {
    Sync(true);
    for (auto& [id, b] : bodies_) {
        if (b->inWorld) b->velocityBefore = FromBt(b->body->getLinearVelocity());
    }
    world_->stepSimulation(dt, 0, dt);  // one step of exactly dt
    WriteBack();
    ++steps_;
    DispatchStepEvents();
}

void PhysicsWorld::DispatchStepEvents() {
    std::vector<PhysicsEvent> events = tracker_.Update(
        *dispatcher_, [this](const btCollisionObject* o, int i) { return Resolve(o, i); },
        [this](const ColliderRecord& c) { return VelocityOf(c); }, PhysicsSettings::kContactSlop);
    for (const PhysicsEvent& e : events) {
        EventDispatcher::Deliver(e, [this, &e] { return tracker_.IsOpen(e); });
    }
}

void PhysicsWorld::WriteBack() {
    std::vector<std::pair<int, BodyRecord*>> dynamic;
    for (auto& [id, b] : bodies_) {
        Rigidbody* rb = b->handle.get();
        if (!rb || !b->inWorld) continue;
        btRigidBody* body = b->body.get();
        rb->velocity_ = FromBt(body->getLinearVelocity());
        rb->angularVelocity_ = FromBt(body->getAngularVelocity());
        rb->sleeping_ = !b->config.kinematic && body->getActivationState() == ISLAND_SLEEPING;
        if (!b->config.kinematic) dynamic.emplace_back(Depth(rb->transform()), b.get());
    }
    // Parents first, so a child's own pose is written last.
    std::stable_sort(dynamic.begin(), dynamic.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : dynamic) {
        Transform& t = b->handle->transform();
        const btTransform& pose = b->body->getWorldTransform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->written = true;
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
    }
}

// ---- sync ----

void PhysicsWorld::Sync(bool /*stepping*/) {
    if (syncing_) return;  // a query from a callback during sync sees the world as it is
    syncing_ = true;
    ExpelDeparted();
    if (refilter_) Refilter();
    std::map<uint64_t, Placement> desired = DesiredPlacements();
    PlaceColliders(desired);
    SyncBodyShapes(desired);
    SyncBodyConfigs();
    SyncBodyMotion();
    SyncColliderPoses();
    SyncJoints();
    syncing_ = false;
}

void PhysicsWorld::ExpelDeparted() {
    // Components marked for destruction (or otherwise gone without a disable)
    // leave before the step; their exits are delivered now.
    std::vector<uint64_t> gone;
    for (auto& [id, c] : colliders_) {
        Collider* col = c->handle.get();
        if (!col || Departed(col)) gone.push_back(id);
    }
    for (uint64_t id : gone) {
        auto it = colliders_.find(id);
        if (it == colliders_.end()) continue;
        if (Collider* col = it->second->handle.get()) {
            RemoveCollider(col);
        } else {
            ForgetCollider(id);
        }
    }
    std::vector<uint64_t> goneBodies;
    for (auto& [id, b] : bodies_) {
        if (Rigidbody* rb = b->handle.get(); !rb || Departed(rb)) goneBodies.push_back(id);
    }
    for (uint64_t id : goneBodies) {
        auto it = bodies_.find(id);
        if (it == bodies_.end()) continue;
        if (Rigidbody* rb = it->second->handle.get()) rb->physicsId_ = 0;
        ForgetBody(id);
    }
    std::vector<uint64_t> goneJoints;
    for (auto& [id, j] : joints_) {
        if (CharacterJoint* cj = j->handle.get(); !cj || Departed(cj)) goneJoints.push_back(id);
    }
    for (uint64_t id : goneJoints) {
        if (CharacterJoint* cj = joints_[id]->handle.get()) cj->physicsId_ = 0;
        ForgetJoint(id);
    }
}

void PhysicsWorld::Refilter() {
    // Pairs are filtered when they form; re-adding everything forms them anew.
    refilter_ = false;
    for (auto& [id, c] : colliders_) {
        if (!c->object) continue;
        btBroadphaseProxy* p = c->object->getBroadphaseHandle();
        int group = p->m_collisionFilterGroup, mask = p->m_collisionFilterMask;
        world_->removeCollisionObject(c->object.get());
        world_->addCollisionObject(c->object.get(), group, mask);
    }
    for (auto& [id, b] : bodies_) {
        if (!b->inWorld) continue;
        world_->removeRigidBody(b->body.get());
        b->inWorld = false;
        AddBodyToWorld(*b);
        b->configured = false;
    }
}

std::map<uint64_t, Placement> PhysicsWorld::DesiredPlacements() {
    std::map<uint64_t, Placement> out;
    for (auto& [id, c] : colliders_) {
        Collider* col = c->handle.get();
        if (!col) continue;
        Placement p;
        Rigidbody* rb = col->attachedRigidbody();
        BodyRecord* b = rb ? FindBody(rb->physicsId_) : nullptr;
        p.bodyId = b ? b->id : (col->actsAsKinematicBody() ? id : 0);
        p.trigger = col->isTrigger();
        p.inCompound = b && !p.trigger && rb->gameObject() == col->gameObject();
        p.layer = col->gameObject()->layer();
        p.shape = ScaleShape(col->shape(), col->transform().lossyScale());
        out[id] = p;
    }
    return out;
}

void PhysicsWorld::PlaceColliders(const std::map<uint64_t, Placement>& desired) {
    for (auto& [id, c] : colliders_) {
        auto it = desired.find(id);
        Collider* col = c->handle.get();
        if (it == desired.end() || !col) continue;
        if (c->placed && c->placement == it->second) continue;
        RemoveColliderObject(*c);
        c->placement = it->second;
        c->placed = true;
        c->proxy = Proxy{Proxy::Kind::Collider, id, it->second.bodyId, it->second.layer};
        if (!c->placement.inCompound) CreateColliderObject(*c, *col);
    }
}

void PhysicsWorld::CreateColliderObject(ColliderRecord& c, Collider& collider) {
    c.shape = MakeShape(c.placement.shape);
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c.proxy);
    int flags = c.placement.bodyId ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.placement.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->forceActivationState(DISABLE_DEACTIVATION);
    c.lastPose = PoseOf(collider.transform()) * Offset(c.placement.shape.offset);
    c.object->setWorldTransform(c.lastPose);
    c.object->setInterpolationWorldTransform(c.lastPose);
    int group = c.placement.bodyId ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
    world_->addCollisionObject(c.object.get(), group, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveColliderObject(ColliderRecord& c) {
    if (c.object) world_->removeCollisionObject(c.object.get());
    c.object.reset();
    c.shape.reset();
}

void PhysicsWorld::SyncBodyShapes(const std::map<uint64_t, Placement>& desired) {
    std::map<uint64_t, std::vector<CompoundChild>> wanted;
    for (auto& [id, p] : desired) {
        if (p.inCompound) wanted[p.bodyId].push_back({id, p.shape});
    }
    for (auto& [id, b] : bodies_) {
        Rigidbody* rb = b->handle.get();
        if (!rb) continue;
        if (!b->body) CreateBody(*b, *rb);
        const std::vector<CompoundChild>& want = wanted[id];
        int layer = rb->gameObject()->layer();
        if (b->inWorld && want == b->children && layer == b->layer) continue;
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->inWorld = false;
        b->layer = layer;
        b->proxy.layer = layer;
        RebuildCompound(*b, want);
        ApplyConfig(*b, ConfigOf(*rb));  // inertia follows the shape; must precede the add
        AddBodyToWorld(*b);
    }
}

void PhysicsWorld::CreateBody(BodyRecord& b, Rigidbody& rb) {
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.proxy = Proxy{Proxy::Kind::Body, b.id, b.id, rb.gameObject()->layer()};
    b.body->setUserPointer(&b.proxy);
    btTransform pose = PoseOf(rb.transform());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
}

void PhysicsWorld::RebuildCompound(BodyRecord& b, const std::vector<CompoundChild>& children) {
    // A fresh compound each time: Bullet caches child data in the algorithms.
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (const CompoundChild& child : children) {
        shapes.push_back(MakeShape(child.shape));
        compound->addChildShape(Offset(child.shape.offset), shapes.back().get());
    }
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    b.childShapes = std::move(shapes);
    b.children = children;
}

void PhysicsWorld::AddBodyToWorld(BodyRecord& b) {
    int group = b.config.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    int mask = b.children.empty() ? 0 : btBroadphaseProxy::AllFilter;  // a shapeless body touches nothing
    world_->addRigidBody(b.body.get(), group, mask);
    b.inWorld = true;
}

void PhysicsWorld::SyncBodyConfigs() {
    for (auto& [id, b] : bodies_) {
        Rigidbody* rb = b->handle.get();
        if (!rb || !b->inWorld) continue;
        BodyConfig want = ConfigOf(*rb);
        if (b->configured && want == b->config) continue;
        bool groupChanged = b->configured && want.kinematic != b->config.kinematic;
        ApplyConfig(*b, want);
        if (groupChanged) {
            world_->removeRigidBody(b->body.get());
            AddBodyToWorld(*b);
        }
    }
}

void PhysicsWorld::ApplyConfig(BodyRecord& b, const BodyConfig& config) {
    btRigidBody* body = b.body.get();
    int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (config.kinematic) {
        body->setMassProps(0.f, btVector3(0, 0, 0));
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);  // after: mass 0 marks static
        body->forceActivationState(DISABLE_DEACTIVATION);
        body->setGravity(btVector3(0, 0, 0));
        body->setCcdMotionThreshold(0.f);
    } else {
        btVector3 inertia(0, 0, 0);
        if (b.children.empty()) {
            float r = WorldSettings::kShapelessRadius;
            inertia = btVector3(1, 1, 1) * (0.4f * config.mass * r * r);
        } else {
            b.compound->calculateLocalInertia(config.mass, inertia);
        }
        body->setCollisionFlags(flags);
        body->setMassProps(config.mass, inertia);
        body->updateInertiaTensor();
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0.f);
        body->setFlags(config.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(config.gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        float smallest = 1e30f;
        for (const CompoundChild& c : b.children) smallest = std::min(smallest, SmallestExtent(c.shape));
        bool ccd = !b.children.empty();
        body->setCcdMotionThreshold(ccd ? smallest * WorldSettings::kCcdShare : 0.f);
        body->setCcdSweptSphereRadius(ccd ? smallest * WorldSettings::kCcdSphereShare : 0.f);
    }
    body->setDamping(DampingFor(config.drag), DampingFor(config.angularDrag));
    RigidbodyConstraints c = config.constraints;
    body->setLinearFactor(Factors(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
    body->setAngularFactor(Factors(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
    b.config = config;
    b.configured = true;
}

void PhysicsWorld::SyncBodyMotion() {
    for (auto& [id, b] : bodies_) {
        Rigidbody* rb = b->handle.get();
        if (!rb || !b->inWorld) continue;
        Transform& t = rb->transform();
        if (b->config.kinematic) {
            // Bullet derives the body's velocity from its last pose.
            btTransform pose = PoseOf(t);
            if (!(pose == b->body->getWorldTransform())) {
                b->body->setWorldTransform(pose);
                world_->updateSingleAabb(b->body.get());  // queries before the step see it moved
            }
            rb->velocityDirty_ = false;
            rb->pendingForce_ = rb->pendingTorque_ = rb->pendingAngularImpulse_ = Vec3::zero;
            rb->sleepRequest_ = Rigidbody::SleepRequest::None;
            b->written = false;
            continue;
        }
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        bool moved = !b->written || glm::length(p - b->writtenPosition) > WorldSettings::kMovedDistance ||
                     std::fabs(glm::dot(q, b->writtenRotation)) < WorldSettings::kMovedRotationDot;
        if (moved) {
            btTransform pose = ToBt(p, q);
            b->body->setWorldTransform(pose);
            b->body->setInterpolationWorldTransform(pose);
            b->body->activate(true);
            world_->updateSingleAabb(b->body.get());
            b->written = true;
            b->writtenPosition = p;
            b->writtenRotation = q;
        }
        ApplyMotionRequests(*b, *rb);
    }
}

void PhysicsWorld::ApplyMotionRequests(BodyRecord& b, Rigidbody& rb) {
    btRigidBody* body = b.body.get();
    if (rb.velocityDirty_) {
        // Frozen axes keep no speed.
        body->setLinearVelocity(ToBt(rb.velocity_) * body->getLinearFactor());
        body->setAngularVelocity(ToBt(rb.angularVelocity_) * body->getAngularFactor());
        rb.velocityDirty_ = false;
    }
    bool pushed = rb.pendingForce_ != Vec3::zero || rb.pendingTorque_ != Vec3::zero ||
                  rb.pendingAngularImpulse_ != Vec3::zero;
    if (pushed) {
        body->applyCentralForce(ToBt(rb.pendingForce_));
        body->applyTorque(ToBt(rb.pendingTorque_));
        body->applyTorqueImpulse(ToBt(rb.pendingAngularImpulse_));
        rb.pendingForce_ = rb.pendingTorque_ = rb.pendingAngularImpulse_ = Vec3::zero;
    }
    switch (rb.sleepRequest_) {
        case Rigidbody::SleepRequest::Sleep:
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->forceActivationState(ISLAND_SLEEPING);
            break;
        case Rigidbody::SleepRequest::Wake: body->activate(true); break;
        case Rigidbody::SleepRequest::None:
            if (pushed) body->activate(true);
            break;
    }
    rb.sleepRequest_ = Rigidbody::SleepRequest::None;
}

void PhysicsWorld::SyncColliderPoses() {
    for (auto& [id, c] : colliders_) {
        Collider* col = c->handle.get();
        if (!col || !c->object) continue;
        btTransform pose = PoseOf(col->transform()) * Offset(c->placement.shape.offset);
        if (pose == c->lastPose) continue;
        c->object->setWorldTransform(pose);
        c->object->setInterpolationWorldTransform(pose);
        world_->updateSingleAabb(c->object.get());
        c->lastPose = pose;
    }
}

// ---- joints ----

void PhysicsWorld::SyncJoints() {
    for (auto& [id, j] : joints_) {
        CharacterJoint* cj = j->handle.get();
        if (!cj) continue;
        Rigidbody* own = cj->gameObject()->GetComponent<Rigidbody>();
        BodyRecord* a = own ? FindBody(own->physicsId_) : nullptr;
        Rigidbody* other = cj->connectedBody.get();
        BodyRecord* b = other ? FindBody(other->physicsId_) : nullptr;
        bool ready = a && a->inWorld && (!other || (b && b->inWorld)) && a != b;
        uint64_t aId = a ? a->id : 0, bId = b ? b->id : 0;
        if (j->constraint && (!ready || j->bodyA != aId || j->bodyB != bId)) RemoveConstraint(*j);
        if (!ready) continue;
        if (!j->constraint) BuildJoint(*j, *cj, *a, b);
        float twist = std::max(std::fabs(cj->lowTwistLimit), std::fabs(cj->highTwistLimit));
        // Bullet swings about the frame's z (span 1) and y (span 2) axes.
        j->constraint->setLimit(cj->swing2Limit * Mathf::Deg2Rad, cj->swing1Limit * Mathf::Deg2Rad,
                                twist * Mathf::Deg2Rad);
    }
}

void PhysicsWorld::BuildJoint(JointRecord& j, CharacterJoint& joint, BodyRecord& a, BodyRecord* b) {
    if (!j.framesSet || !(j.framesFor == joint.connectedBody)) {
        const Transform& ta = joint.transform();
        Vector3 x = V3::Normalized(joint.axis);
        if (x == Vec3::zero) x = Vec3::right;
        Vector3 y = V3::Normalized(joint.swingAxis - x * V3::Dot(joint.swingAxis, x));
        if (y == Vec3::zero) y = std::fabs(x.y) < 0.9f ? V3::Normalized(V3::Cross(Vec3::up, x)) : Vec3::forward;
        Vector3 z = V3::Cross(x, y);
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        j.frameA = btTransform(basis, ToBt(joint.anchor * ta.lossyScale()));
        btTransform worldFrame = PoseOf(ta) * j.frameA;
        j.frameB = b ? PoseOf(b->handle->transform()).inverse() * worldFrame : worldFrame;
        j.framesSet = true;
        j.framesFor = joint.connectedBody;
    }
    btRigidBody& other = b ? *b->body : btTypedConstraint::getFixedBody();
    j.constraint = std::make_unique<btConeTwistConstraint>(*a.body, other, j.frameA, j.frameB);
    world_->addConstraint(j.constraint.get(), !joint.enableCollision);
    j.bodyA = a.id;
    j.bodyB = b ? b->id : 0;
}

void PhysicsWorld::RemoveConstraint(JointRecord& j) {
    if (j.constraint) world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = 0;
}

void PhysicsWorld::RemoveJointsOf(uint64_t bodyId) {
    for (auto& [id, j] : joints_) {
        if (j->constraint && (j->bodyA == bodyId || j->bodyB == bodyId)) RemoveConstraint(*j);
    }
}

}  // namespace platform::physics_detail

// ---- queries (QueryCallbacks.cpp holds the Bullet callbacks) ----

namespace platform::physics_detail {

std::vector<Collider*> PhysicsWorld::Overlap(const ColliderShape& shape, const Vector3& position,
                                             const Quaternion& rotation, uint32_t layerMask, bool includeTriggers) {
    Sync(false);
    ScaledShape scaled = ScaleShape(shape, Vec3::one);
    std::unique_ptr<btCollisionShape> btShape = MakeShape(scaled);
    btCollisionObject query;
    query.setCollisionShape(btShape.get());
    query.setWorldTransform(ToBt(position, rotation) * Offset(scaled.offset));
    OverlapCollector collector(*this, &query, layerMask, includeTriggers);
    world_->contactTest(&query, collector);
    std::vector<Collider*> out;
    for (uint64_t id : collector.ids()) {
        auto it = colliders_.find(id);
        if (it == colliders_.end()) continue;
        if (Collider* c = it->second->handle.get()) out.push_back(c);
    }
    return out;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                           uint32_t layerMask, bool includeTriggers) {
    Vector3 dir = V3::Normalized(direction);
    if (dir == Vec3::zero || !(maxDistance > 0.f)) return false;
    Sync(false);
    float length = std::min(maxDistance, WorldSettings::kMaxRayDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestRay ray(*this, from, to, layerMask, includeTriggers);
    world_->rayTest(from, to, ray);
    ColliderRecord* rec = ray.hasHit() ? ray.hitRecord() : nullptr;
    Collider* c = rec ? rec->handle.get() : nullptr;
    if (!c) return false;
    if (hit) {
        hit->collider = c;
        hit->rigidbody = c->attachedRigidbody();
        hit->point = FromBt(ray.m_hitPointWorld);
        hit->normal = V3::Normalized(FromBt(ray.m_hitNormalWorld));
        hit->distance = ray.m_closestHitFraction * length;
    }
    return true;
}

}  // namespace platform::physics_detail
