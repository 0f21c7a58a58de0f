/*
 * Mirrors the engine's colliders, rigidbodies and character joints into a Bullet world, steps it
 * and answers ray and overlap queries. Registration only makes a record under a new id; Sync later
 * compares the records with their components and changes Bullet where something differs. Step runs
 * Sync, simulates once, writes poses and velocities back and then delivers events, while the
 * queries run Sync and read the world. The id maps own the records, and the flat lists are walking
 * orders over them that have to be rebuilt after records come, go, are held or wake.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/EventDispatcher.h"
#include "platform/physics/detail/QueryCallbacks.h"

namespace platform::physics_detail {
namespace {

// Ids start at 1 because 0 stands for unregistered, no body or static. Colliders, bodies and
// joints share this one counter, so a collider that borrows its own id as a body id cannot be
// mistaken for a real body.
uint64_t gNextId = 1;

// Makes a layer fit both as an index into ignored_ and as a shift count: -3 counts as layer 0, and
// a number past the end as the last layer.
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
    // With a dt of 0.02 and a drag of 1 a step keeps 1 / 1.02, about 0.980; over 50 steps that is
    // about 0.371, so the damping is 0.629. Bullet raises 1 - damping to the power dt each step,
    // which gives 0.980 back.
    float kept = std::pow(1.f / (1.f + drag * dt), 1.f / dt);
    return std::clamp(1.f - kept, 0.f, 1.f);
}

// Bullet multiplies a body's response on each axis by these, so 0 freezes an axis: with only y
// frozen the result is (1, 0, 1).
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

namespace {

void Tag(btCollisionObject& o, Proxy& p) {
    // The pair filter reads the object itself, not the proxy behind it: a key
    // of the body (0 only for static) and the layer.
    o.setUserPointer(&p);
    o.setUserIndex(LayerIndex(p.layer));
    // Body id 5 gives key 6. The modulo keeps the key within a positive int and the added 1 keeps
    // 0 free for static objects; two ids that are 0x7ffffffe apart share a key, and PairFilter
    // settles that case by comparing the full ids.
    o.setUserIndex2(p.bodyId == 0 ? 0 : 1 + static_cast<int>(p.bodyId % 0x7ffffffeu));
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Both sides must accept each other. A body without shapes is added with mask 0 and therefore
    // fails here against everything.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
        return false;
    }
    auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    int ka = oa->getUserIndex2(), kb = ob->getUserIndex2();
    // Static pairs report nothing and never move; parts of one body never meet.
    if (ka == 0 && kb == 0) return false;
    if (ka == kb) {
        auto* pa = static_cast<const Proxy*>(oa->getUserPointer());
        auto* pb = static_cast<const Proxy*>(ob->getUserPointer());
        if (!pa || !pb || pa->bodyId == pb->bodyId) return false;  // equal keys of two bodies: rare, exact here
    }
    // For layers 1 and 2 this tests bit 2 of row 1. IgnoreLayers writes both rows, so the order in
    // which Bullet names the two objects makes no difference.
    return ((*ignored_)[static_cast<size_t>(oa->getUserIndex())] & (1u << ob->getUserIndex())) == 0;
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
    // Whatever moves gets its bounds updated when it is moved; sleeping
    // objects keep theirs.
    world_->setForceUpdateAllAabbs(false);
    // Moved proxies are paired at the next step's collision pass, not one by one.
    broadphase_->m_deferedcollide = true;
}

// Bullet holds plain pointers to the objects that the records own, so everything leaves the world
// before the maps free it, constraints ahead of the bodies they refer to. Components that still
// exist get id 0 and can register again with another world. No exit events are sent.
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
    const std::array<uint32_t, PhysicsLayers::kLayerCount> before = ignored_;
    ignored_[ia] = ignore ? (ignored_[ia] | bitB) : (ignored_[ia] & ~bitB);
    ignored_[ib] = ignore ? (ignored_[ib] | bitA) : (ignored_[ib] & ~bitA);
    if (ignored_ != before) refilter_ = true;  // every pair is looked at again: only for a real change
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
    listsDirty_ = true;
}

// The record is erased before the exits go out, so a callback that registers the collider again
// gets a fresh id and does not meet the old record. MarkCompoundDirty has to run before the erase
// because it reads the placement.
void PhysicsWorld::RemoveCollider(Collider* c) {
    uint64_t id = c->physicsId_;
    if (id == 0) return;
    c->physicsId_ = 0;
    if (auto it = colliders_.find(id); it != colliders_.end()) {
        RemoveColliderObject(*it->second);  // a compound part goes with the body's next rebuild
        MarkCompoundDirty(*it->second);
        colliders_.erase(it);
        listsDirty_ = true;
    }
    DeliverExits(id);
}

// The variant for a record whose component no longer exists. The pairs are closed in the tracker,
// but the exits it returns are dropped, as no collider is left to report them for.
void PhysicsWorld::ForgetCollider(uint64_t id) {
    if (auto it = colliders_.find(id); it != colliders_.end()) {
        RemoveColliderObject(*it->second);
        MarkCompoundDirty(*it->second);
        colliders_.erase(it);
        listsDirty_ = true;
    }
    tracker_.Close(id);
}

void PhysicsWorld::DeliverExits(uint64_t colliderId) {
    // At once, while the leaving collider is still readable.
    for (const PhysicsEvent& e : tracker_.Close(colliderId)) {
        // Close has already ended these pairs, so nothing is asked about them: both sides hear the
        // exit as long as their handles resolve.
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
    listsDirty_ = true;
    // Colliders and joints cache pointers to body records and use them only while this version is
    // unchanged, so a change to bodies_ has to raise it.
    ++bodySetVersion_;
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    uint64_t id = b->physicsId_;
    b->physicsId_ = 0;
    ForgetBody(id);
}

// Constraints go first, since they refer to the btRigidBody that the erase destroys. Colliders
// attached to this body keep their records; the raised version makes Attach look for another body
// before the old pointer is read again.
void PhysicsWorld::ForgetBody(uint64_t id) {
    auto it = bodies_.find(id);
    if (it == bodies_.end()) return;
    RemoveJointsOf(id);
    if (it->second->inWorld) world_->removeRigidBody(it->second->body.get());
    // Its waiting joints are walked again and find the body gone.
    for (uint64_t jid : it->second->heldJoints) {
        if (auto jt = joints_.find(jid); jt != joints_.end()) jt->second->held = false;
    }
    bodies_.erase(it);
    listsDirty_ = true;
    ++bodySetVersion_;
}

void PhysicsWorld::AddJoint(CharacterJoint* j) {
    if (j->physicsId_ != 0 && joints_.count(j->physicsId_)) return;
    auto rec = std::make_unique<JointRecord>();
    rec->id = NextPhysicsId();
    rec->handle = j;
    j->physicsId_ = rec->id;
    joints_[rec->id] = std::move(rec);
    listsDirty_ = true;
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
    listsDirty_ = true;
}

void PhysicsWorld::Record(PhysicsRecording* recording) {
    recording_ = recording;
    recorder_ = recording ? std::make_unique<WorldRecorder>(recording) : nullptr;
}

// Bodies in the walks are compared with their component at each sync and need no notice. A held
// one is left out of those walks, so a change has to wake it; if it is still kinematic and idle,
// HoldIdleBodies holds it again.
void PhysicsWorld::BodyChanged(uint64_t id) {
    if (BodyRecord* b = FindBody(id); b && b->held) Wake(*b);
}

// ---- lookups ----

BodyRecord* PhysicsWorld::FindBody(uint64_t id) {
    auto it = bodies_.find(id);
    return it != bodies_.end() ? it->second.get() : nullptr;
}

ColliderRecord* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) {
    auto* proxy = static_cast<const Proxy*>(object->getUserPointer());
    if (!proxy) return nullptr;
    if (proxy->kind == Proxy::Kind::Collider) {
        ColliderRecord* c = proxy->collider;
        return c && c->placed ? c : nullptr;
    }
    // A compound part is looked up by id: its record may have gone before the
    // body's next rebuild.
    BodyRecord* b = proxy->body;
    if (!b || b->children.empty()) return nullptr;
    int count = static_cast<int>(b->children.size());
    if (childIndex < 0 || childIndex >= count) {
        // The children vector has the compound's order, so the index picks the part directly. With
        // an index out of range, such as -1, the part is certain only if there is just one; with
        // two or more the answer is null.
        if (count != 1) return nullptr;
        childIndex = 0;
    }
    auto it = colliders_.find(b->children[static_cast<size_t>(childIndex)].colliderId);
    return it != colliders_.end() && it->second->placed ? it->second.get() : nullptr;
}

Vector3 PhysicsWorld::VelocityOf(const ColliderRecord& c) {
    // Dynamic bodies: the speed they came in with; kinematic ones: the speed
    // they followed their transform at during the step.
    BodyRecord* b = FindBody(c.placement.bodyId);
    Rigidbody* rb = b ? b->handle.get() : nullptr;
    // Static colliders, and those that act as kinematic under their own id, have no body record
    // and count as standing still.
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
    RebuildLists();
    // Taken after Sync, so requested velocities are included, and before the solver changes them:
    // a ball that comes in at 5 and leaves at 3 reports 5.
    for (BodyRecord* b : bodyList_) {
        if (b->inWorld) b->velocityBefore = FromBt(b->body->getLinearVelocity());
    }
    if (recorder_) {
        recording_->ignoredLayers = ignored_;
        recorder_->BeforeStep(*world_, dt);
    }
    world_->stepSimulation(dt, 0, dt);  // one step of exactly dt
    if (recorder_) recorder_->AfterStep(*world_);
    NoteDynamicNeighbours();
    WriteBack();
    ++steps_;
    DispatchStepEvents();
}

void PhysicsWorld::DispatchStepEvents() {
    std::vector<PhysicsEvent> events = tracker_.Update(
        *dispatcher_, [this](const btCollisionObject* o, int i) { return Resolve(o, i); },
        [this](const ColliderRecord& c) { return VelocityOf(c); }, PhysicsSettings::kContactSlop);
    for (const PhysicsEvent& e : events) {
        // The events were collected in one go, and a callback for an early one may remove a
        // collider that a later one names. IsOpen is therefore asked as each event is delivered,
        // not when the list is made.
        EventDispatcher::Deliver(e, [this, &e] { return tracker_.IsOpen(e); });
    }
}

void PhysicsWorld::NoteDynamicNeighbours() {
    // An awake kinematic body keeps every dynamic body it shares a manifold
    // with awake; one that does must not sleep, or those could.
    for (BodyRecord* b : bodyList_) b->nearDynamic = false;
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (auto [k, other] : {std::pair{o0, o1}, std::pair{o1, o0}}) {
            if (!k->isKinematicObject() || other->isStaticOrKinematicObject()) continue;
            auto* proxy = static_cast<const Proxy*>(k->getUserPointer());
            if (!proxy || proxy->kind != Proxy::Kind::Body) continue;
            if (BodyRecord* b = proxy->body) b->nearDynamic = true;
        }
    }
}

void PhysicsWorld::WriteBack() {
    std::vector<std::pair<int, BodyRecord*>> dynamic;
    for (BodyRecord* b : bodyList_) {
        Rigidbody* rb = b->handle.get();
        if (!rb || !b->inWorld) continue;
        btRigidBody* body = b->body.get();
        rb->velocity_ = FromBt(body->getLinearVelocity());
        rb->angularVelocity_ = FromBt(body->getAngularVelocity());
        rb->sleeping_ = !b->config.kinematic && body->getActivationState() == ISLAND_SLEEPING;
        if (!b->config.kinematic) dynamic.emplace_back(Depth(rb->transform()), b);
    }
    // Parents first, so a child's own pose is written last.
    std::stable_sort(dynamic.begin(), dynamic.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : dynamic) {
        Transform& t = b->handle->transform();
        const btTransform& pose = b->body->getWorldTransform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->written = true;
        // Read back from the transform instead of copied from the pose, so that rounding on the
        // way through the transform does not look like a move by game code in SyncBodyMotion.
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
    }
}

// ---- sync ----

void PhysicsWorld::Sync(bool /*stepping*/) {
    if (syncing_) return;  // a query from a callback during sync sees the world as it is
    syncing_ = true;
    // A body has attached colliders in this sync if its attachStamp equals the new value. Raising
    // the number clears the marks of the last sync without visiting the bodies.
    ++syncStamp_;
    toPlace_.clear();
    // While nothing departs, the colliders' placements and poses are taken in
    // the same walk that looks for departures; otherwise once more afterwards,
    // since the exits' callbacks may have changed anything.
    bool departed = ExpelDeparted();
    if (refilter_) Refilter();
    if (departed) {
        toPlace_.clear();
        DesiredPlacements();
    }
    // The order matters from here. LinkJoints marks anchoring bodies before HoldIdleBodies looks
    // for idle ones; compounds are gathered from the placements that PlaceColliders has written;
    // bodies need their shape and config before motion is applied, and must be in the world before
    // SyncJoints builds constraints between them.
    LinkJoints();
    HoldIdleBodies();
    PlaceColliders();
    SyncBodyShapes();
    SyncBodyConfigs();
    SyncBodyMotion();
    SyncJoints();
    syncing_ = false;
}

void PhysicsWorld::RebuildLists() {
    // The lists hold plain pointers into the maps, so code that erases a record must set
    // listsDirty_, and a walk after such a change must rebuild first. Held bodies and joints are
    // left out, so the steps that follow pass them by.
    if (!listsDirty_) return;
    listsDirty_ = false;
    colliderList_.clear();
    bodyList_.clear();
    jointList_.clear();
    // Records that (re)join the walks are resolved afresh; never a stale live.
    for (auto& [id, c] : colliders_) {
        c->live = c->handle.get();
        colliderList_.push_back(c.get());
    }
    for (auto& [id, b] : bodies_) {
        if (b->held) continue;
        b->live = b->handle.get();
        bodyList_.push_back(b.get());
    }
    for (auto& [id, j] : joints_) {
        if (j->held) continue;
        j->live = j->handle.get();
        jointList_.push_back(j.get());
    }
}

bool PhysicsWorld::CollectDeparted(std::vector<uint64_t>& colliders, std::vector<uint64_t>& bodies,
                                   std::vector<uint64_t>& joints) {
    // Also resolves every record's handle for the rest of the sync.
    RebuildLists();
    colliders.clear();
    bodies.clear();
    joints.clear();
    for (ColliderRecord* c : colliderList_) {
        c->live = c->handle.get();
        if (!c->live || Departed(c->live)) {
            colliders.push_back(c->id);
        } else if (colliders.empty()) {
            PrepareCollider(*c, *c->live);
        }
    }
    for (BodyRecord* b : bodyList_) {
        b->live = b->handle.get();
        if (!b->live || Departed(b->live)) bodies.push_back(b->id);
    }
    for (JointRecord* j : jointList_) {
        j->live = j->handle.get();
        if (!j->live || Departed(j->live)) joints.push_back(j->id);
    }
    return !colliders.empty() || !bodies.empty() || !joints.empty();
}

bool PhysicsWorld::ExpelDeparted() {
    // Components marked for destruction (or otherwise gone without a disable)
    // leave before the step; their exits are delivered now.
    if (!CollectDeparted(goneColliders_, goneBodies_, goneJoints_)) return false;
    std::vector<uint64_t> gone = goneColliders_, goneBodies = goneBodies_, goneJoints = goneJoints_;
    for (uint64_t id : gone) {
        auto it = colliders_.find(id);
        if (it == colliders_.end()) continue;
        if (Collider* col = it->second->handle.get()) {
            RemoveCollider(col);
        } else {
            ForgetCollider(id);
        }
    }
    for (uint64_t id : goneBodies) {
        auto it = bodies_.find(id);
        if (it == bodies_.end()) continue;
        if (Rigidbody* rb = it->second->handle.get()) rb->physicsId_ = 0;
        ForgetBody(id);
    }
    for (uint64_t id : goneJoints) {
        auto it = joints_.find(id);
        if (it == joints_.end()) continue;
        if (CharacterJoint* cj = it->second->handle.get()) cj->physicsId_ = 0;
        ForgetJoint(id);
    }
    // Callbacks may have changed anything; resolve the survivors again (what
    // departed during these exits leaves at the next sync, as it always has).
    RebuildLists();
    for (ColliderRecord* c : colliderList_) c->live = c->handle.get();
    for (BodyRecord* b : bodyList_) b->live = b->handle.get();
    for (JointRecord* j : jointList_) j->live = j->handle.get();
    return true;
}

void PhysicsWorld::Refilter() {
    // Pairs are filtered when they form; re-adding everything forms them anew.
    refilter_ = false;
    for (ColliderRecord* c : colliderList_) {
        if (!c->object) continue;
        btBroadphaseProxy* p = c->object->getBroadphaseHandle();
        // Saved before the removal, which destroys the broadphase proxy that holds them.
        int group = p->m_collisionFilterGroup, mask = p->m_collisionFilterMask;
        world_->removeCollisionObject(c->object.get());
        world_->addCollisionObject(c->object.get(), group, mask);
    }
    for (BodyRecord* b : bodyList_) {
        if (!b->inWorld) continue;
        world_->removeRigidBody(b->body.get());
        b->inWorld = false;
        AddBodyToWorld(*b);
        // The next SyncBodyConfigs applies the config again and activates dynamic bodies, so one
        // that slept on a layer now ignored starts to fall.
        b->configured = false;
    }
}

void PhysicsWorld::Attach(ColliderRecord& c, Collider& col) {
    // Still valid while no body joined or left and no link up to the body (or
    // the root) was cut by a reparenting.
    if (c.attachVersion == bodySetVersion_) {
        bool intact = true;
        // For a collider on C under B under the body's object A the chain is C, B, A: C's parent
        // must still be B and B's still A, while reparenting A itself changes nothing. Without a
        // body the chain ends at the root, which must still have no parent, since a new one could
        // bring a body.
        for (size_t i = 0; intact && i + 1 < c.chain.size(); ++i) intact = c.chain[i]->parent() == c.chain[i + 1];
        if (intact && c.attachedBodyId == 0) intact = c.chain.back()->parent() == nullptr;
        if (intact) return;
    }
    Rigidbody* rb = col.attachedRigidbody();
    c.chain.clear();
    for (const Transform* t = &col.transform(); t; t = t->parent()) {
        c.chain.push_back(t);
        if (rb && t == &rb->transform()) break;
    }
    BodyRecord* b = rb ? FindBody(rb->physicsId_) : nullptr;
    c.attachedBodyId = b ? b->id : 0;
    c.attachedRecord = b;
    c.attachedOnOwnObject = b && rb->gameObject() == col.gameObject();
    // Without a record the collider is static whatever sits further up; the
    // chain then runs to the root so that every link is checked.
    if (rb && !b) {
        c.chain.clear();
        for (const Transform* t = &col.transform(); t; t = t->parent()) c.chain.push_back(t);
    }
    c.attachVersion = bodySetVersion_;
}

void PhysicsWorld::DesiredPlacements() {
    for (ColliderRecord* c : colliderList_) {
        if (Collider* col = c->live) PrepareCollider(*c, *col);
    }
}

void PhysicsWorld::PrepareCollider(ColliderRecord& rec, Collider& collider) {
    ColliderRecord* c = &rec;
    Collider* col = &collider;
    const Transform& t = col->transform();
    // Unchanged since the last look (nor an ancestor, nor a reparenting) and
    // no body joined or left: attachment, scale and pose are as they were.
    bool still = c->seen && c->seenChange == t.changeCount() && c->attachVersion == bodySetVersion_;
    // The usual case, kept short: then want still matches the collider.
    bool same = still && c->placed && c->wantKnown && col->isTrigger() == c->wantTrigger &&
                col->gameObject()->layer() == c->wantLayer && col->actsAsKinematicBody() == c->wantActsKinematic &&
                col->shape() == c->wantShape;
    if (!still) Attach(*c, *col);
    if (BodyRecord* b = c->attachedRecord) {
        // Set before the early return, since HoldIdleBodies reads the stamp at each sync: a
        // kinematic body with unchanged colliders would otherwise be held.
        b->attachStamp = syncStamp_;
        if (b->held) Wake(*b);
    }
    if (same) return;
    bool trigger = col->isTrigger();
    bool actsKinematic = col->actsAsKinematicBody();
    int layer = col->gameObject()->layer();
    ColliderShape shape = col->shape();
    Vector3 scale = still ? c->wantScale : t.lossyScale();
    Placement& p = c->want;
    // Three cases: an attached collider takes the body's id, a free one that acts as kinematic
    // takes its own, and the rest get 0 and become static. Collider 7 under body 4 gets 4; alone
    // it gets 7 or 0.
    uint64_t bodyId = c->attachedBodyId ? c->attachedBodyId : (actsKinematic ? c->id : 0);
    // Only solid colliders on the body's own object become parts of its compound. A trigger needs
    // CF_NO_CONTACT_RESPONSE, which applies to a whole Bullet object, and a collider on a child
    // object can move relative to the body; both get an object of their own.
    bool inCompound = c->attachedBodyId != 0 && !trigger && c->attachedOnOwnObject;
    if (c->placed && c->wantKnown && p.bodyId == bodyId && p.inCompound == inCompound && trigger == c->wantTrigger &&
        actsKinematic == c->wantActsKinematic && layer == c->wantLayer && shape == c->wantShape &&
        scale == c->wantScale) {
        if (!still) SyncColliderPose(*c, *col);  // the placement it has; only the pose may differ
        NoteSeen(*c, t);
        return;
    }
    c->wantKnown = true;
    c->wantTrigger = trigger;
    c->wantActsKinematic = actsKinematic;
    c->wantLayer = layer;
    c->wantShape = shape;
    c->wantScale = scale;
    p.bodyId = bodyId;
    p.trigger = trigger;
    p.inCompound = inCompound;
    p.layer = layer;
    p.shape = ScaleShape(shape, scale);
    toPlace_.push_back(c);
    SyncColliderPose(*c, *col);
    NoteSeen(*c, t);
}

void PhysicsWorld::NoteSeen(ColliderRecord& c, const Transform& t) {
    c.seen = true;
    c.seenChange = t.NoteChangeCount();
}

void PhysicsWorld::MarkCompoundDirty(const ColliderRecord& c) {
    if (!c.placed || !c.placement.inCompound) return;
    if (BodyRecord* b = FindBody(c.placement.bodyId)) b->shapeDirty = true;
}

void PhysicsWorld::PlaceColliders() {
    // Only those whose inputs changed; nothing here removes a record.
    for (ColliderRecord* c : toPlace_) {
        Collider* col = c->live;
        if (!col) continue;
        // Different inputs can give the same placement: an attached collider whose
        // actsAsKinematicBody flips still belongs to the same body. Its Bullet object and contacts
        // are then left alone.
        if (c->placed && c->placement == c->want) continue;
        // Called for the old and again for the new placement, so a part that moves from body 4 to
        // body 9 marks both for a rebuild.
        MarkCompoundDirty(*c);
        RemoveColliderObject(*c);
        c->placement = c->want;
        c->placed = true;
        c->proxy = Proxy{Proxy::Kind::Collider, c->id, c->want.bodyId, c->want.layer, nullptr, c};
        MarkCompoundDirty(*c);
        if (!c->placement.inCompound) CreateColliderObject(*c, *col);
    }
    toPlace_.clear();
}

void PhysicsWorld::CreateColliderObject(ColliderRecord& c, Collider& collider) {
    c.shape = MakeShape(c.placement.shape);
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    Tag(*c.object, c.proxy);
    // An object with a body id follows a transform and is kinematic, including triggers on dynamic
    // bodies; Bullet's solver does not push it.
    int flags = c.placement.bodyId ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.placement.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive. With deactivation switched off here, a
    // trigger at rest still meets a body that sleeps inside it.
    c.object->forceActivationState(DISABLE_DEACTIVATION);
    const Transform& t = collider.transform();
    c.posePosition = t.position();
    c.poseRotation = t.rotation();
    c.poseCached = true;
    c.lastPose = ToBt(c.posePosition, c.poseRotation) * Offset(c.placement.shape.offset);
    c.object->setWorldTransform(c.lastPose);
    c.object->setInterpolationWorldTransform(c.lastPose);
    int group = c.placement.bodyId ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
    world_->addCollisionObject(c.object.get(), group, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveColliderObject(ColliderRecord& c) {
    if (c.object) world_->removeCollisionObject(c.object.get());
    c.object.reset();
    c.shape.reset();
    c.poseCached = false;
}

void PhysicsWorld::SyncBodyShapes() {
    // Only bodies whose compound may have changed gather their parts again,
    // in collider id order (the compound's child order).
    bool anyDirty = false;
    for (BodyRecord* b : bodyList_) {
        if (!b->live) continue;
        // A body outside the world is new or just woken and is gathered afresh, so its compound
        // does not depend on what it held before.
        if (b->shapeDirty || !b->inWorld) {
            b->shapeDirty = true;
            b->wanted.clear();
            anyDirty = true;
        }
    }
    if (anyDirty) {
        for (ColliderRecord* c : colliderList_) {
            if (!c->live || !c->placement.inCompound) continue;
            BodyRecord* b = FindBody(c->placement.bodyId);
            if (b && b->shapeDirty) b->wanted.push_back({c->id, c->placement.shape});
        }
    }
    for (BodyRecord* b : bodyList_) {
        Rigidbody* rb = b->live;
        if (!rb) continue;
        if (!b->body) CreateBody(*b, *rb);
        int layer = rb->gameObject()->layer();
        bool dirty = b->shapeDirty;
        b->shapeDirty = false;
        // Dirty only means that something may have changed. If the gathered parts equal the
        // present ones the body stays in the world and keeps its contacts and its sleep.
        if (b->inWorld && layer == b->layer && (!dirty || b->wanted == b->children)) continue;
        if (!dirty) {
            b->wanted = b->children;  // only the layer changed
        }
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->inWorld = false;
        b->layer = layer;
        b->proxy.layer = layer;
        Tag(*b->body, b->proxy);
        RebuildCompound(*b, b->wanted);
        ApplyConfig(*b, ConfigOf(*rb));  // inertia follows the shape; must precede the add
        AddBodyToWorld(*b);
    }
}

// Starts with no mass and an empty compound; SyncBodyShapes fills in parts, mass and flags before
// the first add. Both the world and the interpolation transform get the pose, so a kinematic body
// does not seem to have jumped here from the origin.
void PhysicsWorld::CreateBody(BodyRecord& b, Rigidbody& rb) {
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.proxy = Proxy{Proxy::Kind::Body, b.id, b.id, rb.gameObject()->layer(), &b};
    Tag(*b.body, b.proxy);
    btTransform pose = PoseOf(rb.transform());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.kinematicPoseCached = false;
}

void PhysicsWorld::RebuildCompound(BodyRecord& b, const std::vector<CompoundChild>& children) {
    // A fresh compound each time: Bullet caches child data in the algorithms.
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (const CompoundChild& child : children) {
        shapes.push_back(MakeShape(child.shape));
        compound->addChildShape(Offset(child.shape.offset), shapes.back().get());
    }
    // The body is pointed at the new compound before the old one is freed by the move below; the
    // old child shapes go last, as the old compound refers to them.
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
    for (BodyRecord* b : bodyList_) {
        Rigidbody* rb = b->live;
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
            // A body without shapes gets the inertia of a solid sphere, 2/5 m r^2; with mass 2 and
            // a radius of 0.5 that is 0.2 about each axis. With zero inertia Bullet would not let
            // torques turn it.
            inertia = btVector3(1, 1, 1) * (0.4f * config.mass * r * r);
        } else {
            b.compound->calculateLocalInertia(config.mass, inertia);
        }
        body->setCollisionFlags(flags);
        body->setMassProps(config.mass, inertia);
        body->updateInertiaTensor();
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0.f);
        // addRigidBody puts the world's gravity on a dynamic body unless this flag is set, so a
        // body without gravity needs the flag as well as the zero vector.
        body->setFlags(config.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(config.gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        float smallest = 1e30f;
        // The thinnest part decides: with extents of 0.5 and 0.2 the threshold is 0.2 times
        // kCcdShare. Bullet sweeps motion beyond it in one step, and a threshold of 0 switches the
        // sweep off, as for a body without parts, whose smallest would still be 1e30.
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
    b.stillSyncs = 0;  // awake again; it settles before it may sleep

}

void PhysicsWorld::SyncBodyMotion() {
    for (BodyRecord* b : bodyList_) {
        Rigidbody* rb = b->live;
        if (!rb || !b->inWorld) continue;
        Transform& t = rb->transform();
        if (b->config.kinematic) {
            SyncKinematic(*b, t);
            rb->velocityDirty_ = false;
            // Pushes, velocities and sleep requests are dropped for a kinematic body; if they were
            // kept, they would take effect at once when it turned dynamic.
            rb->pendingForce_ = rb->pendingTorque_ = rb->pendingAngularImpulse_ = Vec3::zero;
            rb->sleepRequest_ = Rigidbody::SleepRequest::None;
            b->written = false;
            continue;
        }
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        // Small differences from what WriteBack stored are rounding, not moves. The absolute value
        // is needed because q and -q are the same rotation: their dot product is -1, yet nothing
        // has turned.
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

void PhysicsWorld::SyncKinematic(BodyRecord& b, Transform& t) {
    btRigidBody* body = b.body.get();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    if (!b.kinematicPoseCached || p != b.kinematicPosition || q != b.kinematicRotation) {
        // Bullet derives the body's velocity from its last pose.
        btTransform pose = ToBt(p, q);
        if (!(pose == body->getWorldTransform())) {
            // Only the world transform moves; the interpolation transform keeps the last pose, and
            // Bullet divides the difference by the step: 0.1 further in a step of 0.02 gives a
            // speed of 5.
            body->setWorldTransform(pose);
            // Queries before the step see it moved; a body without shapes has no bounds.
            if (!b.children.empty()) world_->updateSingleAabb(body);
        }
        b.kinematicPoseCached = true;
        b.kinematicPosition = p;
        b.kinematicRotation = q;
        b.stillSyncs = 0;
    } else if (b.stillSyncs < WorldSettings::kRestingSyncs) {
        ++b.stillSyncs;
    }
    // Resting, its velocity is what Bullet would work out again anyway, so it
    // may sleep; triggers and statics stay awake and still meet it.
    bool rest = b.stillSyncs >= WorldSettings::kRestingSyncs && !b.nearDynamic;
    bool sleeping = body->getActivationState() == ISLAND_SLEEPING;
    if (rest && !sleeping) body->forceActivationState(ISLAND_SLEEPING);
    if (!rest && sleeping) body->forceActivationState(DISABLE_DEACTIVATION);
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
        // Bullet gathers forces until the step clears them, so the pending ones are handed over
        // once and zeroed here; a second Sync before the step, as from a query, adds nothing
        // twice.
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


void PhysicsWorld::SyncColliderPose(ColliderRecord& c, Collider& col) {
    // Compound parts and colliders not yet placed have no object of their own; a part moves with
    // its body.
    if (!c.object) return;
    const Transform& t = col.transform();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    if (c.poseCached && p == c.posePosition && q == c.poseRotation) return;
    c.poseCached = true;
    c.posePosition = p;
    c.poseRotation = q;
    btTransform pose = ToBt(p, q) * Offset(c.placement.shape.offset);
    if (pose == c.lastPose) return;
    c.object->setWorldTransform(pose);
    c.object->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(c.object.get());
    c.lastPose = pose;
}

// ---- joints ----

void PhysicsWorld::ResolveLinks(JointRecord& j, CharacterJoint& cj) {
    Rigidbody* other = cj.connectedBody.get();
    // When the set of bodies changed, both cached records are dropped, as either may have been
    // erased. If only connectedBody was reassigned, the own end stays and just the other is looked
    // up again.
    if (j.linkVersion != bodySetVersion_) {
        Rigidbody* own = cj.gameObject()->GetComponent<Rigidbody>();
        j.ownRecord = own ? FindBody(own->physicsId_) : nullptr;
        j.linkedOther = nullptr;
        j.otherRecord = nullptr;
    }
    if (j.linkVersion != bodySetVersion_ || other != j.linkedOther) {
        j.linkedOther = other;
        j.otherRecord = other ? FindBody(other->physicsId_) : nullptr;
        j.linkVersion = bodySetVersion_;
    }
}

void PhysicsWorld::LinkJoints() {
    // A kinematic body that a dynamic one hangs from must be in the world;
    // a held one is woken. Frames are taken here, from the transforms, as
    // soon as both bodies are registered, so a ragdoll held from the start
    // keeps the pose it was built in.
    RebuildLists();
    for (BodyRecord* b : bodyList_) b->anchoring = false;
    for (JointRecord* j : jointList_) {
        CharacterJoint* cj = j->live;
        if (!cj) continue;
        ResolveLinks(*j, *cj);
        BodyRecord* a = j->ownRecord;
        BodyRecord* b = j->otherRecord;
        Rigidbody* ra = a ? a->handle.get() : nullptr;
        Rigidbody* rb = b ? b->handle.get() : nullptr;
        // Frames need both ends registered, or no connected body at all, in which case b is null
        // and the joint hangs from the world. A joint from a body to itself is left out.
        if (ra && (j->linkedOther ? rb != nullptr : true) && a != b) TakeFrames(*j, *cj, rb ? b : nullptr);
        if (!ra || !rb || a == b || ra->isKinematic() == rb->isKinematic()) continue;
        BodyRecord& k = ra->isKinematic() ? *a : *b;
        k.anchoring = true;
        if (k.held) Wake(k);
    }
}

void PhysicsWorld::HoldIdleBodies() {
    RebuildLists();
    bool held = false;
    for (BodyRecord* b : bodyList_) {
        Rigidbody* rb = b->handle.get();
        // Idle means kinematic, with no collider attached in this sync and no dynamic body hanging
        // from it; such a body has nothing to touch or carry.
        if (!rb || !rb->isKinematic() || b->attachStamp == syncStamp_ || b->anchoring) continue;
        Hold(*b);
        held = true;
    }
    if (held) RebuildLists();
}

void PhysicsWorld::Hold(BodyRecord& b) {
    // Its constraints go in SyncJoints, before anything steps.
    if (b.inWorld) world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.held = true;
    b.anchoring = false;
    b.kinematicPoseCached = false;
    b.written = false;
    b.stillSyncs = 0;
    if (Rigidbody* rb = b.handle.get()) {
        // Not followed while held.
        rb->velocity_ = rb->angularVelocity_ = Vec3::zero;
        rb->sleeping_ = false;
    }
    listsDirty_ = true;
}

void PhysicsWorld::Wake(BodyRecord& b) {
    if (!b.held) return;
    b.held = false;
    // Only a mark, since some callers wake bodies while walking colliderList_ or jointList_;
    // rebuilding here would pull the list from under them.
    listsDirty_ = true;
    if (b.body) {
        // Joins where its transform is now, at rest.
        if (Rigidbody* rb = b.handle.get()) {
            btTransform pose = PoseOf(rb->transform());
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
        }
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
        b.body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        b.body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
    // Joints stored by HoldJoint return to the walks with their body. They are kept by id because
    // a joint may have been removed meanwhile.
    for (uint64_t id : b.heldJoints) {
        if (auto it = joints_.find(id); it != joints_.end()) it->second->held = false;
    }
    b.heldJoints.clear();
}

// ownRecord must be set and held. Its heldJoints is what Wake and ForgetBody go through to release
// the joint; without the entry it would stay out of the walks.
void PhysicsWorld::HoldJoint(JointRecord& j) {
    RemoveConstraint(j);
    j.held = true;
    j.ownRecord->heldJoints.push_back(j.id);
    listsDirty_ = true;
}

void PhysicsWorld::SyncJoints() {
    for (JointRecord* j : jointList_) {
        CharacterJoint* cj = j->live;
        if (!cj) continue;
        Rigidbody* other = cj->connectedBody.get();
        ResolveLinks(*j, *cj);
        BodyRecord* a = j->ownRecord;
        BodyRecord* b = j->otherRecord;
        if (a && a->held) {
            HoldJoint(*j);
            continue;
        }
        // A constraint needs both bodies in the world, or just the own one when no body is
        // connected. A connected body that has no record yet, or is held, keeps the joint waiting.
        bool ready = a && a->inWorld && (!other || (b && b->inWorld)) && a != b;
        uint64_t aId = a ? a->id : 0, bId = b ? b->id : 0;
        if (j->constraint && (!ready || j->bodyA != aId || j->bodyB != bId)) RemoveConstraint(*j);
        if (!ready) continue;
        if (!j->constraint) BuildJoint(*j, *cj, *a, b);
        // Bullet's cone twist limit is symmetric, so the wider side counts: limits of -20 and 70
        // allow 70 degrees both ways.
        float twist = std::max(std::fabs(cj->lowTwistLimit), std::fabs(cj->highTwistLimit));
        if (j->limitsSet && twist == j->twist && cj->swing1Limit == j->swing1 && cj->swing2Limit == j->swing2) continue;
        // Bullet swings about the frame's z (span 1) and y (span 2) axes.
        j->constraint->setLimit(cj->swing2Limit * Mathf::Deg2Rad, cj->swing1Limit * Mathf::Deg2Rad,
                                twist * Mathf::Deg2Rad);
        j->limitsSet = true;
        j->twist = twist;
        j->swing1 = cj->swing1Limit;
        j->swing2 = cj->swing2Limit;
    }
    RebuildLists();
}

void PhysicsWorld::TakeFrames(JointRecord& j, CharacterJoint& joint, BodyRecord* b) {
    // Taken once and kept until connectedBody changes. Taking them again from a pose already swung
    // would make that pose the new rest position.
    if (j.framesSet && j.framesFor == joint.connectedBody) return;
    const Transform& ta = joint.transform();
    Vector3 x = V3::Normalized(joint.axis);
    if (x == Vec3::zero) x = Vec3::right;
    // Removes the share of the swing axis that runs along x: for x = (1, 0, 0) and a swing axis of
    // (1, 1, 0), (0, 1, 0) is left.
    Vector3 y = V3::Normalized(joint.swingAxis - x * V3::Dot(joint.swingAxis, x));
    if (y == Vec3::zero) y = std::fabs(x.y) < 0.9f ? V3::Normalized(V3::Cross(Vec3::up, x)) : Vec3::forward;
    Vector3 z = V3::Cross(x, y);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    // Bullet's transforms carry no scale, so the anchor is scaled beforehand: 0.5 on an object
    // scaled by 2 becomes 1.
    j.frameA = btTransform(basis, ToBt(joint.anchor * ta.lossyScale()));
    btTransform worldFrame = PoseOf(ta) * j.frameA;
    // The same world frame seen from the other body, so both frames coincide at the moment they
    // are taken. Without a body, frameB is the world frame itself, matching the fixed body used in
    // BuildJoint.
    j.frameB = b ? PoseOf(b->handle->transform()).inverse() * worldFrame : worldFrame;
    j.framesSet = true;
    j.framesFor = joint.connectedBody;
}

void PhysicsWorld::BuildJoint(JointRecord& j, CharacterJoint& joint, BodyRecord& a, BodyRecord* b) {
    TakeFrames(j, joint, b);
    btRigidBody& other = b ? *b->body : btTypedConstraint::getFixedBody();
    j.constraint = std::make_unique<btConeTwistConstraint>(*a.body, other, j.frameA, j.frameB);
    for (int axis = 0; axis < 3; ++axis) {  // the point the two share
        j.constraint->setParam(BT_CONSTRAINT_ERP, PhysicsSettings::kJointErrorReduction, axis);
    }
    j.constraint->setOverrideNumSolverIterations(PhysicsSettings::kJointIterations);
    // Bullet's second argument switches collisions between the linked bodies off, hence the
    // negation.
    world_->addConstraint(j.constraint.get(), !joint.enableCollision);
    j.bodyA = a.id;
    j.bodyB = b ? b->id : 0;
}

// The frames are kept, so a joint that is built again returns to its first rest pose. limitsSet is
// cleared because a new constraint starts without the limits, and SyncJoints would otherwise skip
// them.
void PhysicsWorld::RemoveConstraint(JointRecord& j) {
    if (j.constraint) world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = 0;
    j.limitsSet = false;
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
    // Transforms, layers and shapes changed since the last step are taken in first, so the query
    // does not answer from the old state.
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
    // The distance test is written as a negation so that NaN is refused as well.
    if (dir == Vec3::zero || !(maxDistance > 0.f)) return false;
    Sync(false);
    // An infinite distance would give Bullet an endless end point, so the ray is cut. As dir has
    // length 1, length also turns the hit fraction back into a distance.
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
        // A ray of length 50 that hits at fraction 0.2 reports 10.
        hit->distance = ray.m_closestHitFraction * length;
    }
    return true;
}

}  // namespace platform::physics_detail
