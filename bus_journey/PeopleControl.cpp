#include "bus_journey/PeopleControl.h"

#include <algorithm>
#include <utility>

#include "bus_journey/Bus.h"
#include "bus_journey/JourneyNames.h"
#include "foundation/FoundationNames.h"
#include "foundation/NewSoundManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace game {
namespace {

// Normalised linear interpolation the short way round.
platform::Quaternion Nlerp(const platform::Quaternion& from, platform::Quaternion to, float t) {
    if (glm::dot(from, to) < 0.f) to = -to;
    return glm::normalize(from * (1.f - t) + to * t);
}

float Step() { return platform::Time::fixedDeltaTime(); }

float TurnFraction() { return std::min(1.f, PeopleControl::Constants::kTurnRate * Step()); }

// The child of the bus's body by name, or none.
platform::Transform* BusPart(platform::GameObject* bus, const char* name) {
    if (!bus || bus->transform().childCount() <= PeopleControl::Constants::kBusBodyChild) return nullptr;
    return bus->transform().GetChild(PeopleControl::Constants::kBusBodyChild)->Find(name);
}

}  // namespace

void PeopleControl::OnEnable() {
    animator = gameObject()->GetComponentInChildren<platform::Animator>();
    startPos = transform().position();
}

bool PeopleControl::IsMoving() const { return walkBack_.IsRunning() || walkTo_.IsRunning() || run_.IsRunning(); }

void PeopleControl::SetSpeed(float value) {
    if (platform::Animator* a = animator.get()) a->SetFloat(JourneyNames::kSpeed, value);
}

// ---- starting and stopping ----

void PeopleControl::StartMove() { walkBack_ = StartRoutine(WalkBack()); }

void PeopleControl::StartMove(platform::Transform* bus) {
    if (!bus) return;
    // A walk back still under way would drag the boarded passenger out of its seat.
    StopAllRoutines();
    run_ = StartRoutine(RunToBus(bus->gameObject()));
}

void PeopleControl::StopMove() {
    if (!isSuccess) StopAllRoutines();
}

void PeopleControl::StartMovePos(platform::Transform* point, platform::Transform* door, ArrivalCallback callback) {
    StopAllRoutines();
    if (!point) return;
    platform::GameObject* doorObject = door ? door->gameObject() : nullptr;
    walkTo_ = StartRoutine(WalkToPoint(point->gameObject(), doorObject, std::move(callback)));
}

// ---- stepping ----

bool PeopleControl::StepToward(const platform::Vector3& goal, float speed, bool faceFull) {
    platform::Vector3 p = transform().position();
    platform::Vector3 toGoal = goal - p;
    float distance = platform::V3::Magnitude(toGoal);
    if (distance <= Constants::kArriveRadius) return true;
    platform::Vector3 d = toGoal / distance;
    // Not clamped: with the 0.02 s step a stride of 0.16 always lands inside the radius.
    transform().SetPosition(p + d * speed * Step());
    platform::Vector3 facing = faceFull ? d : platform::Vector3(d.x, 0.f, d.z);
    transform().SetRotation(Nlerp(transform().rotation(), platform::LookRotation(facing), TurnFraction()));
    return false;
}

bool PeopleControl::StepToSeat(const platform::Vector3& endPos) {
    platform::Vector3 p = transform().localPosition();
    platform::Vector3 toSeat = endPos - p;
    float distance = platform::V3::Magnitude(toSeat);
    if (distance <= Constants::kArriveRadius) return true;
    transform().SetLocalPosition(p + toSeat / distance * moveSpeed * Step());
    // Level, because the seat point sits at height 0.
    platform::Vector3 facing(endPos.x - p.x, endPos.y, endPos.z - p.z);
    transform().SetLocalRotation(
        Nlerp(transform().localRotation(), platform::LookRotation(facing), TurnFraction()));
    return false;
}

platform::Vector3 PeopleControl::SeatPoint() const {
    platform::GameObject* area = seatArea.get();
    auto* box = area ? area->GetComponent<platform::BoxCollider>() : nullptr;
    platform::Vector3 size = box ? box->size : platform::Vec3::zero;
    float halfX = size.x / Constants::kSeatDivisor;
    float halfZ = size.z / Constants::kSeatDivisor;
    float x = platform::Random::Range(-halfX, halfX);
    float z = platform::Random::Range(-halfZ, halfZ);
    return {x, Constants::kSeatHeight, z};
}

// ---- the walks ----

platform::Routine PeopleControl::WalkBack() {
    SetSpeed(Constants::kSpeedWalkBack);
    while (!StepToward(startPos, moveSpeed / Constants::kWalkBackDivisor, true)) {
        co_await platform::NextFixedStep{};
    }
    SetSpeed(Constants::kSpeedStill);
}

// Seated passengers leave one after another in seat order, so they walk
// off as a spaced line rather than one crowd.
int PeopleControl::LeavingTurn() const {
    const platform::GameObject* seatsObject = seatArea.get();
    const platform::Transform* parent = transform().parent();
    if (!seatsObject || parent != &seatsObject->transform()) return 0;
    return transform().GetSiblingIndex();
}

platform::Routine PeopleControl::WalkToPoint(platform::Handle<platform::GameObject> point,
                                             platform::Handle<platform::GameObject> door, ArrivalCallback CallBack) {
    if (!point.Valid()) co_return;
    if (platform::Animator* a = animator.get()) a->SetEnabled(true);  // a seated passenger's is off
    SetSpeed(Constants::kSpeedWalkTo);
    // Where the point is now; a point that moves later is not followed.
    platform::Vector3 endPoint = point->transform().position();
    const int waitSteps = static_cast<int>(static_cast<float>(LeavingTurn()) * Constants::kLeavingGap / Step());
    for (int i = 0; i < waitSteps; ++i) co_await platform::NextFixedStep{};
    // Out through the door, not through the bus's side; upright all the way.
    if (door.Valid()) {
        platform::Vector3 doorway = door->transform().position();
        doorway.y = endPoint.y;
        while (door.Valid() && !StepToward(doorway, moveSpeed, false)) co_await platform::NextFixedStep{};
    }
    while (!StepToward(endPoint, moveSpeed, false)) {
        co_await platform::NextFixedStep{};
    }
    // Leaving the seats before the report, so the bus counts this one as gone.
    if (point.Valid()) transform().SetParent(&point->transform(), true);
    SetSpeed(Constants::kSpeedStill);
    if (CallBack) CallBack(&transform());
}

platform::Routine PeopleControl::RunToBus(platform::Handle<platform::GameObject> target) {
    SetSpeed(Constants::kSpeedRun);
    platform::Transform* doorTransform = BusPart(target.get(), JourneyNames::kGetoff);
    if (!doorTransform) co_return;  // a bus without a boarding point is not supported
    platform::Handle<platform::GameObject> door = doorTransform->gameObject();
    auto aim = [this, &door] {
        platform::Vector3 at = door->transform().position();
        return platform::Vector3(at.x, transform().position().y, at.z);
    };
    platform::Vector3 targetPosition = aim();
    while (platform::V3::Distance(transform().position(), targetPosition) > Constants::kArriveRadius) {
        StepToward(targetPosition, moveSpeed, false);
        // The bus was replaced or removed: the run just ends where it is.
        if (!door.Valid()) {
            SetSpeed(Constants::kSpeedStill);
            co_return;
        }
        targetPosition = aim();  // a moving bus is followed on the passenger's own level
        co_await platform::NextFixedStep{};
    }
    // A crashed bus waits hidden for its replacement: nobody boards it.
    Bus* bus = target.Valid() ? target->GetComponent<Bus>() : nullptr;
    if (!target.Valid() || (bus && bus->isCrashed)) {
        SetSpeed(Constants::kSpeedStill);
        co_return;
    }
    isSuccess = true;
    platform::Transform* seats = BusPart(target.get(), JourneyNames::kSeats);
    seatArea = seats ? seats->gameObject() : nullptr;
    if (!seats) co_return;
    co_await SitDown(target);
}

platform::Routine PeopleControl::SitDown(platform::Handle<platform::GameObject> target) {
    SetSpeed(Constants::kSpeedSit);
    transform().SetParent(&seatArea->transform(), true);
    if (NewSoundManager* sounds = NewSoundManager::Instance()) {
        sounds->PlayAudioSFX(SoundNames::checkIn, Constants::kCheckInVolume);
    }
    if (HandToArrivedBus(target.get())) co_return;
    platform::Vector3 endPos = SeatPoint();
    while (!StepToSeat(endPos)) {
        co_await platform::NextFixedStep{};
        if (!seatArea.Valid()) co_return;
    }
    SetSpeed(Constants::kSpeedStill);
    co_await platform::NextFrame{};
    if (platform::Animator* a = animator.get()) a->SetEnabled(false);
}

bool PeopleControl::HandToArrivedBus(platform::GameObject* bus) {
    Bus* arrived = bus ? bus->GetComponent<Bus>() : nullptr;
    return arrived && arrived->isFinished && arrived->TakeLateBoarder(*this);
}

}  // namespace game
