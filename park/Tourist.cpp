/*
 * Drives a visitor as a small state machine on top of a navigation agent. SetTarget hands the
 * visitor to a path, and SetAction picks Walk or Quene and sets the agent going; OnFrame waits
 * until the agent is within arriveDistance, then OnArrived takes the next step or stops. For a
 * ride the agent is switched off, SetPlayState seats the visitor, and SetEndState puts it down and
 * asks for the next path. The agent's isStopped flag is shared: WalkTo clears it, Stop sets it,
 * and CheckStop reads it to decide whether queue calls act at once or wait.
 */
#include "park/Tourist.h"

#include <string>

#include "foundation/NewEffectManager.h"
#include "park/CameraCanival.h"
#include "park/FacilityPlay.h"
#include "park/Joker.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/SlotPath.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace game {

// ---- lifecycle ----

void Tourist::OnCreate() {
    animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
    agent = gameObject()->GetComponent<platform::NavMeshAgent>();
    speedUpStart_.Listen(GameEventType::StartSpeedUp, this, &Tourist::OnSpeedUpStart);
    speedUpEnd_.Listen(GameEventType::EndSpeedUp, this, &Tourist::OnSpeedUpEnd);
}

void Tourist::OnEnable() {
    // Runs once per visitor: a later re-enable must not hide a balloon already handed out or reset
    // a boosted speed.
    if (activated_) return;
    activated_ = true;
    if (platform::NavMeshAgent* a = agent.get()) a->speed = moveSpeed;
    if (platform::GameObject* b = balloon.get()) b->SetActive(false);
}

// ---- each frame ----

void Tourist::OnFrame() {
    // SetLeave only marks the visitor; the object is destroyed here, on its next frame, so the
    // caller can still use it until then.
    if (state == TouristState::Leave) {
        platform::Destroy(gameObject());
        return;
    }
    if (isVIP) TurnVipTag();
    platform::NavMeshAgent* a = agent.get();
    // While a path is being computed the remaining distance does not yet describe the new target,
    // so arrival is not tested.
    if (state == TouristState::None || !a || !a->isActiveAndEnabled() || a->pathPending()) return;
    if (a->isStopped) {
        // A visitor waiting in a queue stands still without random idle animations.
        if (state != TouristState::Quene) RunIdleClock();
        return;
    }
    if (a->remainingDistance() <= arriveDistance) OnArrived();
}

void Tourist::OnArrived() {
    switch (state) {
        case TouristState::Play: {
            // Leaving Play before PlayGame makes arrival fire once: in state None, OnFrame returns
            // early. The agent is off so that it does not fight the seat for the transform.
            state = TouristState::None;
            if (platform::NavMeshAgent* a = agent.get()) a->SetEnabled(false);
            SlotPath* path = currentPath.get();
            if (FacilityPlay* facility = path ? path->facilityPlay.get() : nullptr) facility->PlayGame(this);
            return;
        }
        case TouristState::Quene: {
            // The order matters: a queue spot assigned during the walk comes first, then a waiting
            // callback, and only then is the path asked for an action. A callback therefore runs
            // at the newest spot, not at one passed on the way.
            if (platform::GameObject* point = nextPoint.get()) {
                nextPoint = nullptr;
                WalkTo(point->transform().position());
                return;
            }
            if (onArrive) {
                // Moved out and cleared before the call, so a callback may register a new one
                // through GetNextAction without it being wiped afterwards.
                ArriveCallback callback = std::move(onArrive);
                onArrive = nullptr;
                callback(this);
                return;
            }
            SlotPath* path = currentPath.get();
            if (!path || !path->GetNextQueneAction(queneOrderid, this)) Stop();
            return;
        }
        case TouristState::Walk:
            if (onArrive) {
                ArriveCallback callback = std::move(onArrive);
                onArrive = nullptr;
                callback(this);
                return;
            }
            if (!GetNextSlot()) Stop();
            return;
        default:
            Stop();
    }
}

void Tourist::RunIdleClock() {
    if (idleTimer > 0.f) {
        idleTimer -= platform::Time::deltaTime();
        return;
    }
    // The clock starts at -1, outside the window, so nothing plays before the first Stop sets it.
    // Counting down from 0.01 with a 0.02 s frame gives -0.01, which is inside, so the next frame
    // plays an animation and draws a new wait of 7 to 20 s.
    if (idleTimer <= Constants::kIdleWindow) return;
    if (platform::Animator* anim = animator.get()) {
        anim->Play(kIdleAnims[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(kIdleAnims.size())))]);
    }
    idleTimer = platform::Random::Range(Constants::kIdleMin, Constants::kIdleMax);
}

void Tourist::TurnVipTag() {
    platform::GameObject* tag = vipTag.get();
    CameraCanival* camera = ParkLinks::ParkCamera();
    if (!tag || !camera) return;
    platform::Transform& t = tag->transform();
    platform::Vector3 toCamera = camera->transform().position() - t.position();
    if (platform::V3::Magnitude(toCamera) < 1e-5f) return;
    // The half turn about the up axis points the tag's forward axis away from the camera instead
    // of at it.
    t.SetRotation(platform::LookRotation(toCamera) * platform::AngleAxis(Constants::kVipTagTurn, platform::Vec3::up));
}

// ---- set-up ----

void Tourist::SetTouristInit(std::shared_ptr<platform::AnimatorController> controller) {
    if (platform::Animator* anim = animator.get()) anim->SetRuntimeAnimatorController(std::move(controller));
    if (platform::NavMeshAgent* a = agent.get()) a->SetEnabled(true);
    platform::GameObject* bones = boneNode.get();
    if (!bones) return;
    // The passenger's ragdoll is of no use to a visitor.
    for (auto* joint : bones->GetComponentsInChildren<platform::CharacterJoint>(true)) platform::DestroyImmediate(joint);
    for (auto* body : bones->GetComponentsInChildren<platform::Rigidbody>(true)) platform::DestroyImmediate(body);
    for (auto* collider : bones->GetComponentsInChildren<platform::Collider>(true)) platform::DestroyImmediate(collider);
    bones->SetActive(true);
}

void Tourist::SetTarget(SlotPath* path) {
    if (!path) return;
    // Path and arrival radius are set before SetPath receives the visitor, so any call it makes
    // back already sees the new values.
    currentPath = path;
    arriveDistance = path->stopRadius;
    path->SetPath(this);
}

void Tourist::SetAction(const platform::Vector3& position, int order) {
    queneOrderid = order;
    // The order doubles as a mode switch: -1 means a plain walk, while 0 and up is a place in a
    // queue.
    state = order < 0 ? TouristState::Walk : TouristState::Quene;
    WalkTo(position);
}

void Tourist::WalkTo(const platform::Vector3& position) {
    if (platform::NavMeshAgent* a = agent.get()) {
        a->SetDestination(position);
        // SetDestination alone is not enough: after a Stop the flag would still be set, and
        // OnFrame would treat the visitor as standing.
        a->isStopped = false;
    }
    SetSpeed(Constants::kWalkSpeed);
}

void Tourist::GetNextQuene(platform::Transform* point, int order) {
    // The order changes at once, even with no point given or while the visitor is still walking to
    // its former spot.
    queneOrderid = order;
    if (!point) return;
    if (CheckStop()) {
        WalkTo(point->position());
    } else {
        // Only the latest point is kept. If the queue advances twice during one walk, the visitor
        // goes from its current target straight to the second spot.
        nextPoint = point->gameObject();
    }
}

void Tourist::GetNextAction(ArriveCallback callback) {
    // A standing visitor gets no further arrival, so the callback has to run now. One that is
    // walking keeps it for OnArrived, where it replaces any callback stored before.
    if (CheckStop()) {
        onArrive = nullptr;
        if (callback) callback(this);
    } else {
        onArrive = std::move(callback);
    }
}

bool Tourist::GetNextSlot() {
    Park* park = ParkLinks::Park();
    SlotPath* path = currentPath.get();
    if (!park) return false;
    SlotPath* next = park->GetNextTarget(path ? path->typeIdx : -1, this);
    if (!next) return false;
    // For a ride currentPath is left alone, because GoToFacility reads the facility from the path
    // the visitor is standing on. SetPlayState moves it on to the park's play node later.
    if (next->typeIdx == SlotPath::Types::kPlay) {
        GoToFacility();
    } else {
        SetTarget(next);
    }
    return true;
}

void Tourist::GoToFacility() {
    state = TouristState::Play;
    SetSpeed(Constants::kWalkSpeed);
    SlotPath* path = currentPath.get();
    FacilityPlay* facility = path ? path->facilityPlay.get() : nullptr;
    platform::GameObject* enter = facility ? facility->EnterNode.get() : nullptr;
    if (platform::NavMeshAgent* a = agent.get(); a && enter) {
        a->SetDestination(enter->transform().position());
        a->isStopped = false;
    }
    // Replaces the path's stop radius, so a rider counts as arrived within 2 units of the
    // entrance.
    arriveDistance = Constants::kFacilityArrive;
}

void Tourist::Stop() {
    if (platform::NavMeshAgent* a = agent.get()) a->isStopped = true;
    SetSpeed(Constants::kStandSpeed);
    FaceOnStop();
    // Restarts the idle clock, so the first idle animation comes 3 to 15 s after the stop.
    idleTimer = platform::Random::Range(Constants::kStopIdleMin, Constants::kStopIdleMax);
}

void Tourist::FaceOnStop() {
    platform::Transform& t = transform();
    SlotPath* path = currentPath.get();
    // The trigger node takes priority: a path that has one returns here, so the joker below is
    // neither faced nor asked for money.
    if (platform::GameObject* trigger = path ? path->triggerNode.get() : nullptr) {
        platform::Vector3 to = trigger->transform().position() - t.position();
        to.y = 0.f;
        if (platform::V3::Magnitude(to) > 1e-5f) t.SetRotation(platform::LookRotation(to));
        return;
    }
    if (path && path->typeIdx == SlotPath::Types::kCentre) {
        if (Joker* joker = ParkLinks::Joker()) {
            platform::Vector3 to = joker->transform().position() - t.position();
            to.y = 0.f;
            if (platform::V3::Magnitude(to) > 1e-5f) t.SetRotation(platform::LookRotation(to));
            // Facing has a side effect here: each stop on a centre path calls GetMoney, so an
            // extra Stop would call it again.
            joker->GetMoney(isVIP);
        }
        return;
    }
    float yaw = platform::Random::Range(-Constants::kStopYaw, Constants::kStopYaw);
    t.SetRotation(t.rotation() * platform::AngleAxis(yaw, platform::Vec3::up));
}

bool Tourist::CheckStop() const {
    const platform::NavMeshAgent* a = agent.get();
    // A visitor whose new path is still being computed does not count as stopped, nor does one
    // without an agent.
    return a && a->isStopped && !a->pathPending();
}

// ---- rides ----

void Tourist::SetPlayState(platform::Transform* seat) {
    if (seat) {
        // Joins the seat without keeping the world pose; zeroing the local pose then places the
        // visitor exactly on it, and it moves with the ride.
        transform().SetParent(seat, false);
        transform().SetLocalPosition(platform::Vec3::zero);
        transform().SetLocalRotation(platform::kIdentityRotation);
    }
    if (platform::Animator* anim = animator.get()) {
        anim->SetBool(Names::kSit, true);
        anim->SetFloat(Names::kSpeed, Constants::kStandSpeed);
    }
    // From here GetNextSlot asks the park with the play node's type, so the choice after the ride
    // starts from the ride and not from its queue.
    if (Park* park = ParkLinks::Park()) currentPath = park->playNode;
}

void Tourist::SetEndState(const platform::Vector3& position) {
    seatIdx = -1;
    Park* park = ParkLinks::Park();
    platform::GameObject* spawn = park ? park->spawnNode.get() : nullptr;
    transform().SetParent(spawn ? &spawn->transform() : nullptr, false);
    // The position is set while the agent is still off, so the agent starts from the exit point
    // when enabled below. GetNextSlot comes last because it needs a working agent to set off.
    transform().SetPosition(position);
    if (platform::Animator* anim = animator.get()) anim->SetBool(Names::kSit, false);
    if (platform::NavMeshAgent* a = agent.get()) a->SetEnabled(true);
    GetNextSlot();
}

// ---- balloons, VIP, preview ----

void Tourist::GetBalloon(std::shared_ptr<platform::Material> material) {
    if (platform::Animator* anim = animator.get()) anim->SetBool(Names::kCarry, true);
    if (platform::GameObject* b = balloon.get()) {
        // Without a material the balloon keeps the one it has.
        if (material) {
            for (auto* r : b->GetComponentsInChildren<platform::MeshRenderer>(true)) r->material = material;
        }
        b->SetActive(true);
    }
    if (NewEffectManager* effects = NewEffectManager::Instance()) {
        // The integer range excludes its end, so n runs from 1 to 7 and gives names such as
        // "happy3".
        int n = platform::Random::Range(Constants::kHappyFirst, Constants::kHappyEnd);
        effects->PlayEffects(std::string(Names::kHappy) + std::to_string(n), &transform(),
                             platform::Vector3(0.f, Constants::kHappyLift, 0.f), true, 0.f);
    }
}

bool Tourist::HasBalloon() const {
    const platform::GameObject* b = balloon.get();
    // Reads the balloon's own flag, so the answer holds even while the visitor itself is inactive.
    return b && b->activeSelf();
}

platform::Animator* Tourist::FoundAnimator() {
    // Looks the animator up on demand, so SetInCar and SetShow also work on a figure whose
    // OnCreate has not run.
    if (!animator.get()) animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
    return animator.get();
}

void Tourist::SetInCar() {
    if (platform::Animator* anim = FoundAnimator()) anim->SetBool(Names::kSit, true);
}

void Tourist::SetShow() {
    if (platform::Animator* anim = FoundAnimator()) anim->SetFloat(Names::kSpeed, Constants::kWalkSpeed);
}

void Tourist::SetVIPInit() {
    if (platform::NavMeshAgent* a = agent.get()) a->SetEnabled(true);
    isVIP = true;
    if (platform::GameObject* tag = vipTag.get()) tag->SetActive(true);
}

float Tourist::GetRemainDistance() const {
    const platform::NavMeshAgent* a = agent.get();
    // Without an agent the result is 0, which a caller cannot tell from having arrived.
    return a ? a->remainingDistance() : 0.f;
}

void Tourist::SetSpeed(float value) {
    if (platform::Animator* anim = animator.get()) anim->SetFloat(Names::kSpeed, value);
}

// ---- speed boost ----

void Tourist::OnSpeedUpStart(GameEventType, platform::Component*, const std::any&) {
    // Computed from moveSpeed and not from the current speed, so a repeated start does not add up:
    // 3.5 becomes 7 and stays 7. The animation is sped up by the same factor to keep the steps in
    // time with the ground.
    if (platform::NavMeshAgent* a = agent.get()) a->speed = moveSpeed * Constants::kBoostFactor;
    if (platform::Animator* anim = animator.get()) anim->speed = Constants::kBoostFactor;
}

void Tourist::OnSpeedUpEnd(GameEventType, platform::Component*, const std::any&) {
    if (platform::NavMeshAgent* a = agent.get()) a->speed = moveSpeed;
    if (platform::Animator* anim = animator.get()) anim->speed = 1.f;
}

}  // namespace game
