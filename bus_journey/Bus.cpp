/*
 * Drives the bus along its lines of points and settles hits, arrival and revive. Init must find
 * points and set isStarted before the bus can move. The fixed step picks moveDir and currentSpeed,
 * and the frame step turns them into motion. A hit throws out one passenger or, for the crash
 * kinds, breaks the bus, throws everyone out, halts the journey and asks BusManager for another
 * bus. At the last point empty seats fail the level; otherwise the passengers walk to the park,
 * and the win waits until the seats are empty. Delayed clean-ups stay listed so that OnDestroy can
 * finish them.
 */
#include "bus_journey/Bus.h"

#include <algorithm>
#include <string>

#include "bus_journey/AssignTrapType.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/CrowdAlBulls.h"
#include "bus_journey/TrapBase.h"
#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyNames.h"
#include "bus_journey/JourneyState.h"
#include "foundation/GAMEManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/GameUserSettings.h"
#include "foundation/NewSoundManager.h"
#include "foundation/ObjectPoolManager.h"
#include "hud/BusGroup.h"
#include "hud/WinUIGroup.h"
#include "park/Park.h"
#include "park/Tourist.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Vibration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tweens.h"

namespace game {

platform::Handle<Bus> Bus::Instance;

namespace {

struct BusLog {
    static constexpr const char* kNoLine = "Bus: no path line to stand on";
    static constexpr const char* kResetShown = "bus: reset button shown at point ";
    static constexpr const char* kPickerHidden = "bus: bus picker hidden after point ";
    static constexpr const char* kEndReached = "bus: end of the road reached at point ";
    static constexpr const char* kNoBody = "Bus: the template has no child \"Bus\"";
    static constexpr const char* kArrivedEmpty = "level: lost, the bus arrived empty";
    static constexpr const char* kArrivedWith = "level: the bus arrived with passengers: ";
    static constexpr const char* kAllArrived = "level: won, the last passenger reached the park";
    static constexpr const char* kHit = "trap: the bus hit ";
    static constexpr const char* kCrash = "trap: the bus crashed into ";
    static constexpr const char* kNoKind = "Bus: a trap without AssignTrapType: ";
    static constexpr const char* kNoRigidBody = "Bus: nothing to knock, no rigid body on ";
    static constexpr const char* kNoRagdoll = "Bus: a thrown passenger without animator or rigid body: ";
    static constexpr const char* kNoHerd = "Bus: a big animal outside a herd: ";
    static constexpr const char* kNoTrapBase = "Bus: a hit member outside a crowd: ";
    static constexpr const char* kNotCrashed = "Bus: revive refused, this bus has not crashed";
    static constexpr const char* kRevived = "trap: revived at point ";
    static constexpr const char* kReviveShown = "trap: revive offered, passengers lost: ";
};

constexpr const char* kTrapTag = "Trap";
constexpr const char* kUntagged = "Untagged";
constexpr const char* kSpeedParameter = "speed";

void SetAnimatorSpeed(platform::GameObject& object, float value) {
    if (auto* animator = object.GetComponentInChildren<platform::Animator>()) animator->SetFloat(kSpeedParameter, value);
}

// Missing settings count as vibration off.
bool VibrationOn() {
    GameUserSettings* settings = GameUserSettings::Instance();
    return settings && settings->Vibration();
}

void PlaySound(const char* name) {
    if (NewSoundManager* sounds = NewSoundManager::Instance()) sounds->PlayAudioSFX(name, Bus::Constants::kSoundVolume);
}


}  // namespace

// The newest bus takes over Instance, since each one overwrites the handle as it is created.
void Bus::OnCreate() { Instance = this; }

void Bus::OnStart() {
    // UnloadPassengers and TakeLateBoarder both need this point; without it they send nobody
    // walking.
    if (game::Park* park = JourneyLinks::Park()) EndPoint = park->downNode;
    gameObject()->SetLayer(JourneyLayers::kBus);
    // LeaveTheBus moves passengers to kThrown, so a thrown body cannot bump the bus it has just
    // left. BreakBody puts its debris on kBus, which therefore passes through thrown passengers
    // too.
    platform::Physics::IgnoreLayerCollision(JourneyLayers::kBus, JourneyLayers::kThrown);
    FindParts();
}

// The layer is set on each object that carries a Rigidbody, because collision layers belong to
// single objects and a ragdoll is made of several.
void Bus::LeaveTheBus(platform::GameObject& passenger) {
    passenger.transform().SetParent(nullptr, true);
    for (platform::Rigidbody* part : passenger.GetComponentsInChildren<platform::Rigidbody>(true)) {
        part->gameObject()->SetLayer(JourneyLayers::kThrown);
    }
}

// Depends on the child order of the template: the first child of the bus is the head point and the
// first child of the body is the model. Seats and door are found by name. Without a body all three
// stay unset, so Grow does nothing and Arrive counts zero passengers.
void Bus::FindParts() {
    headPoint = transform().childCount() > 0 ? transform().GetChild(0)->gameObject() : nullptr;
    platform::Transform* body = transform().Find(JourneyNames::kBusBody);
    if (!body) {
        platform::Log::Warning(BusLog::kNoBody);
        return;
    }
    if (platform::Transform* t = body->Find(JourneyNames::kSeats)) seats = t->gameObject();
    if (platform::Transform* t = body->Find(JourneyNames::kDoor)) door = t->gameObject();
    if (body->childCount() > 0) model = body->GetChild(0)->gameObject();
}

void Bus::Init(int n) {
    int count = PointCount(lineIndex);
    // Returning here leaves isStarted as it was, so a bus not yet started stays frozen. It also
    // protects the clamp below, whose upper bound would be -1 for an empty line.
    if (count == 0) {
        platform::Log::Error(BusLog::kNoLine);
        return;
    }
    // A start point outside the line is pulled to its nearest end: with 5 points, 9 becomes 4 and
    // -1 becomes 0.
    current = std::clamp(n, 0, count - 1);
    transform().SetPosition(PathPoint(lineIndex, current));
    // Needs the position set just above, because InitFacing measures from where the bus stands. A
    // zero result means no direction is known, and the rotation is left alone.
    platform::Vector3 facing = InitFacing(current);
    if (facing != platform::Vec3::zero) transform().SetForward(facing);
    // Starting from zero makes the next Grow count passengers who are already in the seats.
    seatedCount = 0;
    isStarted = true;
    platform::Storage::Get().SetFloat(Constants::kStartTimeKey, platform::Time::realtimeSinceStartup());
}

// Toward the next point; on the last point of a line, along its last segment.
platform::Vector3 Bus::InitFacing(int n) const {
    // With 5 points, n = 2 faces from the bus toward point 3, while n = 4 has no next point and
    // takes the direction from point 3 to point 4. A line with a single point gives zero.
    int count = PointCount(lineIndex);
    platform::Vector3 from = transform().position();
    platform::Vector3 to;
    if (n + 1 < count) {
        to = PathPoint(lineIndex, n + 1);
    } else if (count >= 2) {
        from = PathPoint(lineIndex, n - 1);
        to = PathPoint(lineIndex, n);
    } else {
        return platform::Vec3::zero;
    }
    platform::Vector3 d = to - from;
    float length = platform::V3::Magnitude(d);
    // Points that lie almost on top of each other give zero, which avoids dividing by a length
    // near zero.
    return length < Constants::kDirectionEpsilon ? platform::Vec3::zero : d / length;
}

// A line index out of range and an empty handle both give 0, so callers need to test for nothing
// but zero.
int Bus::PointCount(int line) const {
    if (line < 0 || line >= static_cast<int>(Lines.size())) return 0;
    platform::LineRenderer* l = Lines[static_cast<size_t>(line)].get();
    return l ? l->positionCount() : 0;
}

platform::Vector3 Bus::PathPoint(int line, int index) const {
    int count = PointCount(line);
    // With no points the bus's own position is returned. FollowPath then sees a distance of zero,
    // counts the point as reached and, unless this is the last line, moves on to the next one.
    if (count == 0) return transform().position();
    platform::LineRenderer* l = Lines[static_cast<size_t>(line)].get();
    // The line keeps local points; the route is where its own transform puts them.
    return l->transform().TransformPoint(l->GetPosition(std::clamp(index, 0, count - 1)));
}

// Gates both the fixed step and the frame step. Three of the flags belong to this bus, but
// isHalted is shared, so setting it stops the traps that read it as well.
bool Bus::Frozen() const { return isCrashed || isFinished || JourneyState::isHalted || !isStarted; }

// ---- fixed step: path following and speed ----

void Bus::OnFixedStep() {
    if (Frozen()) return;
    if (Moving()) FollowPath();
    UpdateSpeed(platform::Time::deltaTime());
}

void Bus::FollowPath() {
    // The direction is worked out afresh at each fixed step, so drift from the turn or a shake is
    // corrected on the way to the point.
    platform::Vector3 target = PathPoint(lineIndex, current);
    platform::Vector3 toTarget = target - transform().position();
    float distance = platform::V3::Magnitude(toTarget);
    moveDir = distance <= Constants::kDirectionEpsilon ? platform::Vec3::zero : toTarget / distance;
    // A point counts as reached anywhere inside kReachRadius, so the bus need not land on it
    // exactly, which it could step over at speed.
    if (distance >= Constants::kReachRadius) return;
    bool lastLine = lineIndex == static_cast<int>(Lines.size()) - 1;
    if (lastLine && current == PointCount(lineIndex) - 1 && !isFinished) Arrive();
    // Also runs after Arrive, leaving current one past the last index. PathPoint clamps its index,
    // and isFinished keeps FollowPath from running again.
    AdvancePoint();
}

void Bus::AdvancePoint() {
    bool lastLine = lineIndex >= static_cast<int>(Lines.size()) - 1;
    // On a line of 4 points, index 3 leads to index 0 of the next line. On the last line the index
    // simply goes up.
    if (!lastLine && current >= PointCount(lineIndex) - 1) {
        ++lineIndex;
        current = 0;
    } else {
        ++current;
    }
}

void Bus::UpdateSpeed(float dt) {
    // The limit is tested before the speed is raised, so the last step may end above kSpeedLimit
    // by up to kAcceleration * dt.
    if (currentSpeed <= Constants::kSpeedLimit && isPressed) {
        // A press at standstill, or after a hit that left the speed at or below zero, starts again
        // from kPressStartSpeed instead of climbing up from there.
        if (currentSpeed <= 0.f) currentSpeed = Constants::kPressStartSpeed;
        currentSpeed += Constants::kAcceleration * dt;
    }
    if (currentSpeed > 0.f && !isPressed) {
        // Clamped: a speed left below zero would roll the bus backwards while it coasts.
        currentSpeed = std::max(0.f, currentSpeed - Constants::kAcceleration * Constants::kBrakeFactor * dt);
    }
    // PointerUp refills this timer; it runs down in fixed steps and stands still during a press.
    if (coastTimer > 0.f && !isPressed) coastTimer -= dt;
}

// ---- frame: growth, progress, milestones, input, movement ----

void Bus::OnFrame() {
    // Comes before the Frozen test because the banner is shown by a crashed bus, which is frozen,
    // and must still time out.
    TickReviveBanner();
    if (Frozen()) return;
    Grow();
    ReportProgress();
    CheckMilestones();
    ReadInput();
    if (Moving()) MoveAndTurn();
}

void Bus::TickReviveBanner() {
    if (!reviveShowing || platform::Time::time() - reviveShownAt <= Constants::kReviveBannerTimeout) return;
    HideReviveUI();
}

// The flag is cleared even when there is no HUD, so the timeout does not try again on every frame.
void Bus::HideReviveUI() {
    reviveShowing = false;
    BusGroup* hud = BusGroup::instance.get();
    if (platform::GameObject* banner = hud ? hud->ReviveUI.get() : nullptr) banner->SetActive(false);
}

void Bus::ShowReviveUI() {
    BusGroup* hud = BusGroup::instance.get();
    if (platform::GameObject* banner = hud ? hud->ReviveUI.get() : nullptr) banner->SetActive(true);
    // Restarts the timeout that TickReviveBanner measures against the same clock.
    reviveShownAt = platform::Time::time();
    reviveShowing = true;
    platform::Log::Info(BusLog::kReviveShown + std::to_string(lostPassengers.size()));
}

void Bus::Grow() {
    platform::GameObject* seatArea = seats.get();
    platform::GameObject* body = model.get();
    if (!seatArea || !body) return;
    int count = seatArea->transform().childCount();
    if (count == seatedCount) return;
    // Works both ways: going from 3 to 5 passengers adds two growth steps to each axis, and a
    // thrown passenger takes one away. Because only the difference is applied, seatedCount must
    // match what the scale already holds.
    float change = Constants::kGrowthPerPassenger * static_cast<float>(count - seatedCount);
    body->transform().SetLocalScale(body->transform().localScale() + platform::Vector3(change));
    seatedCount = count;
}

void Bus::ReportProgress() {
    BusGroup* hud = JourneyLinks::Hud();  // none without the registry's panel root
    int count = PointCount(lineIndex);
    // At point 3 of 12 this reports 0.25, and at the last point 11 / 12, just short of full. The
    // share is of the current line, so it starts again at 0 on the next one.
    if (hud && count > 0) hud->UpdeteSliderUI(static_cast<float>(current) / static_cast<float>(count));
}

// The flags make each milestone fire once per bus, even though current goes back to 0 on a new
// line. The tests differ: were both limits 5, the reset button would show at point 5 and the
// picker hide at point 6.
void Bus::CheckMilestones() {
    if (!resetShown && current >= Constants::kResetShownAt) {
        resetShown = true;
        if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseReset(true);
        platform::Log::Info(BusLog::kResetShown + std::to_string(current));
    }
    if (!pickerHidden && current > Constants::kPickerHiddenAfter) {
        pickerHidden = true;
        if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseBus(false);
        platform::Log::Info(BusLog::kPickerHidden + std::to_string(Constants::kPickerHiddenAfter));
    }
}

// The isPressed tests pair each release with a press, so a release whose press was not taken here
// does not refill coastTimer.
void Bus::ReadInput() {
    if (platform::Input::GetMouseButtonDown(Constants::kPointerButton) && !isPressed) PointerDown();
    if (platform::Input::GetMouseButtonUp(Constants::kPointerButton) && isPressed) PointerUp();
}

void Bus::PointerDown() { isPressed = true; }

void Bus::PointerUp() {
    isPressed = false;
    coastTimer = coastTime;
}

void Bus::MoveAndTurn() {
    // Uses the moveDir left by the latest fixed step, so several frames may share one direction.
    transform().SetPosition(transform().position() + moveDir * currentSpeed * platform::Time::deltaTime());
    // LookRotation needs a real direction. The replacement comes after the move, so it affects the
    // turn and not this frame's position.
    if (moveDir == platform::Vec3::zero) moveDir = platform::Vec3::forward;
    // The turn rate is tied to the fixed step, not to the frame time.
    float fraction = Constants::kTurnSteps * platform::Time::fixedDeltaTime();
    transform().SetRotation(platform::Slerp(transform().rotation(), platform::LookRotation(moveDir), fraction));
}

// ---- the end of the road ----

void Bus::Arrive() {
    // Set first, as it freezes both steps and makes OnCollisionEnter ignore later hits while the
    // passengers get off.
    isFinished = true;
    if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseSlider(false);
    platform::Log::Info(BusLog::kEndReached + std::to_string(current));
    platform::GameObject* seatArea = seats.get();
    // Passengers are counted as children of the seat area; a missing seat area counts as empty and
    // fails the level.
    int seated = seatArea ? seatArea->transform().childCount() : 0;
    if (seated == 0) {
        FailLevel();
        return;
    }
    platform::Log::Info(BusLog::kArrivedWith + std::to_string(seated));
    platform::Tweens::Scale(transform(), Constants::kArrivalScale, Constants::kArrivalScaleTime);
    if (auto* animator = gameObject()->GetComponentInChildren<platform::Animator>()) {
        animator->SetBool(JourneyNames::kDoorOpen, true);
    }
    // From here on TakeLateBoarder sends a passenger who reaches the bus too late straight on to
    // the park. It is not set when the bus arrives empty.
    isUnloading = true;
    UnloadPassengers(ArrivalReport());
}

void Bus::FailLevel() {
    platform::Log::Info(BusLog::kArrivedEmpty);
    if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseReset(true);
    if (WinUIGroup* panels = JourneyLinks::EndPanels()) panels->OpenOrCloseFail(true);
}

// Weak: a bus removed while its passengers walk must not be called back.
PeopleControl::ArrivalCallback Bus::ArrivalReport() {
    platform::Handle<Bus> self(this);
    return [self](platform::Transform* passenger) {
        if (Bus* bus = self.get()) bus->OnPassengerArrived(passenger);
    };
}

void Bus::UnloadPassengers(const PeopleControl::ArrivalCallback& onArrived) {
    platform::GameObject* point = EndPoint.get();
    platform::GameObject* seatArea = seats.get();
    if (!point || !seatArea) return;
    // The door is optional: walkers get a null door when the template has none.
    platform::Transform* doorTransform = door ? &door->transform() : nullptr;
    // Copied: a passenger already standing on the point leaves the seats at once.
    std::vector<platform::Transform*> seated = seatArea->transform().children();
    for (platform::Transform* passenger : seated) {
        if (auto* walker = passenger->gameObject()->GetComponent<PeopleControl>()) {
            walker->StartMovePos(&point->transform(), doorTransform, onArrived);
        }
    }
}

// Returns false when the bus is not unloading or has no end point, which leaves the passenger to
// the caller. A passenger taken here reports back through the same callback as the seated ones.
bool Bus::TakeLateBoarder(PeopleControl& passenger) {
    platform::GameObject* point = EndPoint.get();
    if (!isUnloading || !point) return false;
    passenger.StartMovePos(&point->transform(), door ? &door->transform() : nullptr, ArrivalReport());
    return true;
}

void Bus::OnPassengerArrived(platform::Transform* passenger) {
    if (!passenger) return;
    platform::GameObject& arrived = *passenger->gameObject();
    if (auto* walker = arrived.GetComponent<PeopleControl>()) walker->SetEnabled(false);
    if (game::Park* park = JourneyLinks::Park()) park->GetPeople(arrived.GetComponent<Tourist>());
    platform::GameObject* seatArea = seats.get();
    // The seats are checked after the park has been given the passenger. If 2 others are still
    // parented there, the win waits for a later arrival.
    if (seatArea && seatArea->transform().childCount() > 0) return;
    WinLevel();
}

void Bus::WinLevel() {
    // A late boarder can arrive after the seats were already empty and bring the call here again;
    // the flag keeps the panel and the sound from repeating.
    if (won_) return;
    won_ = true;
    platform::Log::Info(BusLog::kAllArrived);
    if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseReset(false);
    if (WinUIGroup* panels = JourneyLinks::EndPanels()) panels->OpenOrCloseWin(true);
    if (NewSoundManager* sounds = NewSoundManager::Instance()) {
        sounds->PlayAudioSFX(SoundNames::win, Constants::kWinVolume);
    }
    if (BusManager* builder = JourneyLinks::Builder()) builder->OpenOrCloseAudioSource(false);
}

// ---- destruction ----

void Bus::OnDestroy() {
    // The banner belongs to this bus: left up, a click would revive its replacement.
    if (reviveShowing) HideReviveUI();
    // Clean-ups that were still waiting die with the bus's routines: done now.
    for (const auto& entry : pendingThrown_) {
        if (platform::GameObject* passenger = entry.get()) ReturnToPool(*passenger);
    }
    pendingThrown_.clear();
    for (const auto& entry : pendingHits_) {
        if (platform::GameObject* object = entry.get()) platform::Destroy(object);
    }
    pendingHits_.clear();
    ReturnLostPassengers();
    // BreakBody detached these pieces from the bus, so they would not go away with its hierarchy.
    for (const auto& piece : debris) {
        if (platform::GameObject* go = piece.get()) platform::Destroy(go);
    }
    debris.clear();
}

void Bus::ReturnLostPassengers() {
    for (const auto& entry : lostPassengers) {
        if (platform::GameObject* passenger = entry.get()) ReturnToPool(*passenger);
    }
    lostPassengers.clear();
}

// Never twice: a passenger already in the pool stays where it is.
void Bus::ReturnToPool(platform::GameObject& passenger) {
    if (passenger.IsDestroyed()) return;
    // Hidden before the pools are looked up, so the passenger disappears even when there is no
    // pool to take it.
    passenger.SetActive(false);
    ObjectPoolManager* pools = JourneyLinks::Pools();
    if (!pools) return;
    auto* pool = pools->FindPool<platform::Transform>(JourneyNames::kPassengerPool);
    if (pool && !pool->Contains(&passenger.transform())) {
        pools->ReturnToParent<platform::Transform>(JourneyNames::kPassengerPool, &passenger.transform());
    }
}

// ---- hits ----

void Bus::OnTriggerEnter(platform::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kTrapTag)) return;
    other->SetTrigger(false);
    if (platform::Rigidbody* body = other->gameObject()->GetComponent<platform::Rigidbody>()) body->SetKinematic(false);
}

void Bus::OnCollisionEnter(const platform::Collision& hit) {
    // A crashed bus waits for its replacement; a finished one has arrived for good.
    if (isCrashed || isFinished) return;
    platform::GameObject* object = hit.gameObject();
    if (!object || !object->CompareTag(kTrapTag) || !object->transform().parent()) return;
    // Applied before the kind is known, so a trap without a marker or of the Default kind changes
    // the speed as well.
    currentSpeed = Constants::kHitSpeed;
    const AssignTrapType* kind = AssignTrapType::Of(*object);
    if (!kind) {
        platform::Log::Warning(BusLog::kNoKind + object->name());
        return;
    }
    // Points from the contact to the bus, so subtracting it pushes the object away. With the
    // contact 2 ahead on z at the same height, d is (0, 0, -2) and up - d is (0, 1, 2): upward and
    // forward.
    platform::Vector3 d = transform().position() - hit.GetContact(0).point;
    platform::Transform* member = &object->transform();
    switch (kind->currentTrapType) {
        case TrapType::BigAnimalTrap: {
            platform::Log::Info(BusLog::kHit + object->name());
            // The handle is kept so that Crash can stop a shake still in progress.
            shake_ = StartRoutine(Shake());
            auto* herd = object->GetComponentInParent<CrowdAlBulls>();
            if (herd) herd->ChangeState(member);
            else platform::Log::Warning(BusLog::kNoHerd + object->name());
            SetAnimatorSpeed(*object, 0.f);
            // Without the trap tag, further contacts with this animal are ignored, so one animal
            // costs one passenger at most.
            object->SetTag(kUntagged);
            Knock(*object, Constants::kBigAnimalKnock * (platform::Vec3::up - d), Constants::kBigAnimalSpin);
            // The herd takes over from here; unlike the small traps, this animal is not queued
            // with DestroyLater.
            if (herd) herd->Disappear(object);
            ThrowFirstSeated();
            break;
        }
        case TrapType::SmallAnimalTrap:
        case TrapType::PeoPleTrap: {
            platform::Log::Info(BusLog::kHit + object->name());
            shake_ = StartRoutine(Shake());
            object->SetTag(kUntagged);
            if (auto* crowd = object->GetComponentInParent<TrapBase>()) crowd->ChangeState(member);
            else platform::Log::Warning(BusLog::kNoTrapBase + object->name());
            // People and small animals share this case, but only people are thrown as ragdolls.
            if (kind->currentTrapType == TrapType::PeoPleTrap) {
                SetAnimatorSpeed(*object, 0.f);
                platform::Vector3 lift = Constants::kPedestrianLift * platform::Vec3::up;
                // The false keeps the child that ThrowRagdoll switches on for bus passengers
                // untouched.
                ThrowRagdoll(*object, Constants::kPedestrianKnock * (lift - d), false);
            }
            DestroyLater(*object);
            ThrowFirstSeated();
            break;
        }
        case TrapType::BuildingWreckTrap:
            platform::Log::Info(BusLog::kHit + object->name());
            shake_ = StartRoutine(Shake());
            object->SetTag(kUntagged);
            object->transform().SetParent(nullptr, true);
            Knock(*object, Constants::kWreckKnock * (platform::Vec3::up - d), Constants::kWreckSpin);
            DestroyLater(*object);
            ThrowFirstSeated();
            break;
        case TrapType::IndestructibleTrap:
        case TrapType::DisappearTrap: {
            platform::Log::Info(BusLog::kCrash + object->name() + " at point " + std::to_string(current));
            // Both kinds crash the bus and are destroyed; they differ in whether CreateNewBus is
            // handed the object.
            bool handOver = kind->currentTrapType == TrapType::DisappearTrap;
            Crash();
            BreakBody();
            // Must run before the banner check below, because it fills lostPassengers. A bus that
            // crashes empty offers no revive.
            LoseAllPassengers();
            platform::Destroy(object);
            Yawn();
            if (BusManager* builder = JourneyLinks::Builder()) builder->CreateNewBus(current, handOver ? object : nullptr);
            if (!lostPassengers.empty()) ShowReviveUI();
            break;
        }
        case TrapType::Default:
        default:
            break;
    }
}

void Bus::Knock(platform::GameObject& object, const platform::Vector3& impulse, const platform::Vector3& spin) {
    auto* body = object.GetComponent<platform::Rigidbody>();
    if (!body) {
        platform::Log::Warning(BusLog::kNoRigidBody + object.name());
        return;
    }
    // The mass goes in before the impulse, since the speed gained is impulse divided by mass: an
    // impulse of 10 on a mass of 2 gives 5.
    body->SetMass(Constants::kKnockMass);
    body->SetUseGravity(false);
    body->AddForce(impulse, platform::ForceMode::Impulse);
    body->SetAngularVelocity(spin);
    body->SetUseGravity(true);
}

void Bus::DestroyLater(platform::GameObject& object) {
    // Listed as well as timed, because the routine ends with the bus and OnDestroy then has to
    // destroy the object itself.
    pendingHits_.emplace_back(&object);
    StartRoutine(DestroyLaterRoutine(&object));
}

// The handle is taken by value because the routine outlives the call that started it, and it shows
// after the wait whether the object still exists.
platform::Routine Bus::DestroyLaterRoutine(platform::Handle<platform::GameObject> object) {
    co_await platform::WaitSeconds{Constants::kCleanUpDelay};
    // If the object is already gone, get() is null on both sides and the entries of other vanished
    // objects are dropped too.
    std::erase_if(pendingHits_, [&](const auto& h) { return h.get() == object.get(); });
    if (platform::GameObject* go = object.get()) platform::Destroy(go);
}

platform::Routine Bus::Shake() {
    PlaySound(SoundNames::car_hit);
    if (VibrationOn()) platform::Vibration::Emphasis(Constants::kHitHapticAmplitude, Constants::kHitHapticFrequency);
    float speed = -Constants::kShakeSpeed;
    // Each step rolls the bus one way and the next rolls it back. At a speed of 20 and a step time
    // of 0.1 s, the first step turns it by about -2 and the second by about +2.
    for (int step = 0; step < Constants::kShakeSteps; ++step) {
        float until = platform::Time::time() + Constants::kShakeStepTime;
        while (platform::Time::time() < until) {
            float angle = speed * platform::Time::deltaTime();
            transform().SetRotation(transform().rotation() * platform::AngleAxis(angle, platform::Vec3::forward));
            co_await platform::NextFrame{};
        }
        co_await platform::WaitSeconds{Constants::kShakePause};
        speed = -speed;
    }
    // The halt belongs to crashes and the bus picker: a shake never clears it.
}

void Bus::Crash() {
    isCrashed = true;
    // Pauses the traps that check this flag, not just the bus. ReviveAds clears it again.
    JourneyState::isHalted = true;
    isPressed = false;
    currentSpeed = 0.f;
    // A shake left running would go on rocking the wreck, since it does not look at isCrashed.
    if (shake_.IsRunning()) StopRoutine(shake_);
    PlaySound(SoundNames::crash_car);
    if (VibrationOn()) {
        platform::Vibration::Constant(Constants::kCrashHapticAmplitude, Constants::kCrashHapticFrequency,
                                      Constants::kCrashHapticDuration);
    }
}

void Bus::BreakBody() {
    platform::GameObject* body = model.get();
    if (!body) return;
    for (platform::BoxCollider* box : body->GetComponentsInChildren<platform::BoxCollider>()) {
        platform::GameObject* piece = box->gameObject();
        piece->SetLayer(JourneyLayers::kBus);
        box->SetEnabled(true);
        // Detached before the model is switched off below; a piece still under the model would
        // vanish with it.
        piece->transform().SetParent(nullptr, true);
        auto* rb = piece->AddComponent<platform::Rigidbody>();
        if (!rb) continue;
        rb->SetKinematic(false);
        rb->AddForce(Constants::kDebrisImpulse * platform::Random::InsideUnitSphere(), platform::ForceMode::Impulse);
        debris.emplace_back(piece);
    }
    body->SetActive(false);
}

void Bus::LoseAllPassengers() {
    platform::GameObject* seatArea = seats.get();
    if (!seatArea) return;
    // The children are copied because LeaveTheBus takes each one out of the seat area during the
    // second loop.
    std::vector<platform::Transform*> seated = seatArea->transform().children();
    // This list sets how many passengers ReviveAds may bring back, and ReturnLostPassengers later
    // uses it to put them in the pool.
    for (platform::Transform* p : seated) lostPassengers.emplace_back(p->gameObject());
    for (platform::Transform* p : seated) {
        LeaveTheBus(*p->gameObject());
        platform::Vector3 v = Constants::kThrowLostScatter * platform::Random::InsideUnitSphere() +
                              Constants::kThrowLostLift * platform::Vec3::up;
        ThrowRagdoll(*p->gameObject(), v, true);
    }
}

void Bus::Yawn() {
    platform::GameObject* head = headPoint.get();
    BusManager* builder = JourneyLinks::Builder();
    if (head && builder) builder->CreatePhiz(PhizType::yawn, &head->transform(), head->transform().position());
}

void Bus::ThrowFirstSeated() {
    platform::GameObject* seatArea = seats.get();
    if (!seatArea || seatArea->transform().childCount() == 0) return;
    platform::GameObject* p = seatArea->transform().GetChild(0)->gameObject();
    // Taking the passenger out of the seats makes the next child the first one for the next hit,
    // and lets Grow shrink the model.
    LeaveTheBus(*p);
    ThrowRagdoll(*p, Constants::kThrowFirst * (transform().forward() + platform::Vec3::up), true);
    platform::GameObject* head = headPoint.get();
    BusManager* builder = JourneyLinks::Builder();
    if (head && builder) {
        PhizType mood = platform::Random::Range(0, 2) == 0 ? PhizType::angry : PhizType::angryscream;
        platform::Vector3 at = p->transform().position();
        // Placed above the passenger in x and z but at the height of the head point, so the height
        // does not depend on how the ragdoll lies.
        builder->CreatePhiz(mood, &head->transform(), {at.x, head->transform().position().y, at.z});
    }
    // Lets OnDestroy return the passenger if the bus goes before ReturnLater has finished waiting.
    pendingThrown_.emplace_back(p);
    StartRoutine(ReturnLater(p));
}

platform::Routine Bus::ReturnLater(platform::Handle<platform::GameObject> passenger) {
    co_await platform::WaitSeconds{Constants::kCleanUpDelay};
    // Taken off the list before the return, so OnDestroy does not handle the same passenger again.
    std::erase_if(pendingThrown_, [&](const auto& h) { return h.get() == passenger.get(); });
    if (platform::GameObject* p = passenger.get()) ReturnToPool(*p);
}

void Bus::ThrowRagdoll(platform::GameObject& passenger, const platform::Vector3& velocity, bool showLook) {
    // Its own walks end here: a passenger still taking its seat would pull the ragdoll back.
    if (auto* walker = passenger.GetComponent<PeopleControl>()) walker->StopAllRoutines();
    // Both levels are checked before the grandchild is used, so a passenger built without it is
    // still thrown.
    if (showLook && passenger.transform().childCount() > 0 && passenger.transform().GetChild(0)->childCount() > 0) {
        passenger.transform().GetChild(0)->GetChild(0)->gameObject()->SetActive(true);
    }
    // Frees the jointed limbs at once; the body that carries the push is released later in
    // RagdollPush.
    for (platform::CharacterJoint* joint : passenger.GetComponentsInChildren<platform::CharacterJoint>()) {
        if (auto* body = joint->gameObject()->GetComponent<platform::Rigidbody>()) body->SetKinematic(false);
        if (auto* collider = joint->gameObject()->GetComponent<platform::Collider>()) collider->SetEnabled(true);
    }
    StartRoutine(RagdollPush(&passenger, velocity));
}

platform::Routine Bus::RagdollPush(platform::Handle<platform::GameObject> passenger, platform::Vector3 velocity) {
    // The passenger may be removed during this wait, so it is looked up again through the handle
    // afterwards.
    co_await platform::WaitSeconds{Constants::kRagdollDelay};
    platform::GameObject* p = passenger.get();
    auto* animator = p ? p->GetComponentInChildren<platform::Animator>() : nullptr;
    auto* first = animator ? animator->gameObject()->GetComponentInChildren<platform::Rigidbody>() : nullptr;
    // One test covers a passenger that is gone, one without an animator and one without a rigid
    // body, because each lookup passes null along.
    if (!first) {
        platform::Log::Warning(BusLog::kNoRagdoll + (p ? p->name() : std::string("(gone)")));
        co_return;
    }
    // An enabled animator would keep writing its pose over the bones and work against the physics.
    animator->SetEnabled(false);
    first->SetKinematic(false);
    platform::Handle<platform::Rigidbody> body(first);
    // Sets the velocity again at each fixed step so that nothing slows the throw while it lasts: a
    // push of 0.1 s with steps of 0.02 s takes about five rounds.
    for (float left = Constants::kRagdollPush; left > 0.f; left -= platform::Time::fixedDeltaTime()) {
        // Checked in every round, because the body can disappear while the routine waits for the
        // next step.
        if (!body.Valid()) co_return;
        body->SetVelocity(velocity);
        body->SetAngularVelocity({platform::Random::Range(0.f, Constants::kRagdollSpinXY),
                                  platform::Random::Range(0.f, Constants::kRagdollSpinXY),
                                  platform::Random::Range(0.f, Constants::kRagdollSpinZ)});
        co_await platform::NextFixedStep{};
    }
    if (body.Valid()) body->SetVelocity(platform::Vec3::zero);
}

// ---- revive ----

void Bus::ReviveAds() {
    if (!isCrashed) {
        platform::Log::Warning(BusLog::kNotCrashed);
        return;
    }
    BusManager* builder = JourneyLinks::Builder();
    if (!builder) return;
    // Stops whatever the builder still has running before a bus is requested directly.
    builder->StopAllRoutines();
    if (reviveShowing) HideReviveUI();
    // Point, count and position are copied before the new bus is made. OnDestroy empties
    // lostPassengers, so a count read after this bus is removed would be zero.
    int point = current;
    size_t count = lostPassengers.size();
    platform::Vector3 at = transform().position();
    platform::GameObject* fresh = builder->CreateNewBusNow(point);
    platform::Log::Info(BusLog::kRevived + std::to_string(point));
    // The count is an upper limit: with 4 lost and 2 waiting, 2 passengers run and the loop ends.
    // If no new bus was made, nobody is taken from the queue.
    for (size_t i = 0; fresh && i < count; ++i) {
        PeopleControl* runner = builder->TakeWaitingPassenger();
        if (!runner) break;
        runner->gameObject()->SetActive(true);
        // The runners start from where the old bus stood and board the new one from there.
        runner->transform().SetPosition(at);
        runner->StartMove(&fresh->transform());
    }
    // Lifted last, once the new bus has been requested and its passengers are on their way, and
    // also when no bus was made.
    JourneyState::isHalted = false;
}

}  // namespace game
