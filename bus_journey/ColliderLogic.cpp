/*
 * Runs a passenger stop from a few flags and timers. The trigger callbacks set busInside and
 * refresh stayTimer, while the physics step counts the timers down and fires the departure, the
 * run to the bus and the delayed clear-up. Once the clear-up has emptied the list, later entries
 * no longer open the door.
 */
#include "bus_journey/ColliderLogic.h"

#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyNames.h"
#include "foundation/ObjectPoolManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace game {

// Gives null unless the handle resolves and neither the passenger nor its game object is marked
// destroyed, so callers need one null test.
PeopleControl* ColliderLogic::Live(const platform::Handle<PeopleControl>& entry) {
    PeopleControl* passenger = entry.get();
    return passenger && !passenger->IsDestroyed() && !passenger->gameObject()->IsDestroyed() ? passenger : nullptr;
}

int ColliderLogic::CountPassengers(bool boarded) const {
    int n = 0;
    for (const auto& entry : peoples) {
        PeopleControl* passenger = Live(entry);
        if (passenger && passenger->isSuccess == boarded) ++n;
    }
    return n;
}

// ---- trigger ----

void ColliderLogic::OnTriggerEnter(platform::Collider* other) {
    if (!other || other->gameObject()->name() != JourneyNames::kBus) return;
    // Once the clear-up gave the rest back the check point is done: the door stays shut.
    if (!peoplesDropped) {
        platform::Log::Info(CheckPointLog::kPrefix + gameObject()->name() + CheckPointLog::kBusIn +
                            std::to_string(CountPassengers(false)) + CheckPointLog::kWaiting);
        doorAnimator = other->gameObject()->GetComponentInChildren<platform::Animator>();
        if (platform::Animator* door = doorAnimator.get()) {
            door->SetBool(JourneyNames::kDoorOpen, true);
            // MoveEndPos sends nobody without this flag, so a bus with no animator in its children
            // starts no run.
            doorOpened = true;
        }
    }
    runTimer = time;
    busInside = true;
}

// Any object keeps the bus counted as inside; the engine reports the entry step too.
void ColliderLogic::OnTriggerStay(platform::Collider* /*other*/) { stayTimer = Constants::kStayWindow; }

// ---- physics step ----

void ColliderLogic::OnFixedStep() {
    float dt = platform::Time::fixedDeltaTime();
    if (TickClearUp(dt)) return;
    // With a 0.02 s step, the 0.2 s window runs out after about ten steps without a stay report.
    if (busInside && stayTimer > Constants::kTimerDone) stayTimer -= dt;
    MoveStartPos();
    if (busInside && runTimer > Constants::kTimerDone) runTimer -= dt;
    if (platform::GameObject* bus = tran.get()) MoveEndPos(&bus->transform());
}

// True when the clear-up ran and the step ends here.
bool ColliderLogic::TickClearUp(float dt) {
    // A bus that comes back pauses the countdown, which later goes on from the time left.
    if (!isDisapper || busInside) return false;
    if (disappearTimer < Constants::kTimerDone) {
        ClearUp();
        return true;
    }
    disappearTimer -= dt;
    return false;
}

void ColliderLogic::ClearUp() {
    isDisapper = false;
    ReturnOwnedPassengers();
}

void ColliderLogic::MoveStartPos() {
    if (!busInside || stayTimer > Constants::kTimerDone || peoplesDropped) return;
    busInside = false;
    // Counted before the loop below, which empties the boarded entries.
    platform::Log::Info(CheckPointLog::kPrefix + gameObject()->name() + CheckPointLog::kBusOut +
                        std::to_string(CountPassengers(true)) + CheckPointLog::kBoarded +
                        std::to_string(CountPassengers(false)) + CheckPointLog::kLeftBehind);
    if (platform::Animator* door = doorAnimator.get()) door->SetBool(JourneyNames::kDoorOpen, false);
    for (auto& entry : peoples) {
        PeopleControl* passenger = Live(entry);
        if (!passenger) continue;
        passenger->StopMove();
        if (passenger->isSuccess) {
            // Dropping the handle keeps a boarded passenger out of the later clear-up, whatever
            // its isSuccess becomes.
            entry = nullptr;
        } else {
            passenger->StartMove();
        }
    }
    isDisapper = true;
}

void ColliderLogic::MoveEndPos(platform::Transform* t) {
    if (!busInside || runTimer > Constants::kTimerDone || !doorOpened) return;
    // Cleared before sending, so the following steps of the same visit do not start the passengers
    // again.
    doorOpened = false;
    for (const auto& entry : peoples) {
        PeopleControl* passenger = Live(entry);
        if (passenger && !passenger->isSuccess) passenger->StartMove(t);
    }
}

// ---- giving passengers back ----

void ColliderLogic::OnDestroy() { ReturnOwnedPassengers(); }

// Serves both the clear-up and destruction; the emptied list makes a second call harmless. Without
// a pool the passengers are only deactivated.
void ColliderLogic::ReturnOwnedPassengers() {
    ObjectPoolManager* pools = JourneyLinks::Pools();
    auto* pool = pools ? pools->FindPool<platform::Transform>(JourneyNames::kPassengerPool) : nullptr;
    for (const auto& entry : peoples) {
        PeopleControl* passenger = Live(entry);
        if (!passenger || passenger->isSuccess) continue;
        passenger->gameObject()->SetActive(false);
        // One already queued (given back by someone else) is not queued twice.
        if (pool && !pool->Contains(&passenger->transform())) {
            pools->ReturnToParent<platform::Transform>(JourneyNames::kPassengerPool, &passenger->transform());
        }
    }
    peoples.clear();
    peoplesDropped = true;
}

}  // namespace game
