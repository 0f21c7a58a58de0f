/*
 * Runs a facility from its start to the end of each ride. Creation counts it in the registry, and
 * the game start event then opens its queues, lists its seats and sets up its money hub. A visitor
 * takes a seat index out of freeSeats in BookSeat, PlayGame reads that index and starts a timed
 * ride, and RideFinished puts it back and may wake a queue. BookSeat must therefore come before
 * PlayGame, and an index must not be in freeSeats while its seat is taken.
 */
#include "park/FacilityPlay.h"

#include <algorithm>
#include <string>

#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/NewEffectManager.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/SlotQuene.h"
#include "park/Tourist.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

void FacilityPlay::OnCreate() {
    // The listener goes in before the count, whose fourteenth step posts the start.
    gameStart_.Listen(GameEventType::OnGameStart, this, &FacilityPlay::OnGameStart);
    if (GAMEManager* registry = GAMEManager::Instance()) {
        registry->FacilityCount(registry->FacilityCount() + Constants::kCountIncrement);
    } else {
        platform::Log::Error("FacilityPlay: no registry to count in");
    }
}

void FacilityPlay::OnGameStart(GameEventType, platform::Component*, const std::any&) { InitFacility(); }

void FacilityPlay::InitFacility() {
    if (initialized) return;  // a second start must not add the seats twice
    initialized = true;
    for (size_t i = 0; i < slotQuenes.size(); ++i) {
        if (SlotQuene* queue = slotQuenes[i].get()) queue->Init(this, static_cast<int>(i));
    }
    for (size_t i = 0; i < PlayerStationseats.size(); ++i) freeSeats.push_back(static_cast<int>(i));
    if (game::MoneyHub* hub = MoneyHub.get()) hub->SetInit(facilityIdx);
}

bool FacilityPlay::CheckAllow() {
    // A free seat admits anyone. With none left, only the facilities listed in seatGatedFacilities
    // refuse; the others let visitors in, who then get no seat and are sent to the exit by
    // PlayGame.
    if (!freeSeats.empty()) return true;
    return std::find(seatGatedFacilities.begin(), seatGatedFacilities.end(), facilityIdx) == seatGatedFacilities.end();
}

void FacilityPlay::BookSeat(Tourist* visitor) {
    if (!visitor) return;
    if (PlayerStationseats.empty() || freeSeats.empty()) {
        // The value -1 means no seat, and PlayGame tests for it.
        visitor->seatIdx = -1;
        return;
    }
    // This picks a place in the free list, not a seat number. With free seats 0, 2 and 5, k = 1
    // books seat 2 and leaves 0 and 5.
    int k = platform::Random::Range(0, static_cast<int>(freeSeats.size()));
    visitor->seatIdx = freeSeats[static_cast<size_t>(k)];
    freeSeats.erase(freeSeats.begin() + k);
}

platform::Vector3 FacilityPlay::ExitPosition() const {
    const platform::GameObject* exit = ExitNode.get();
    return exit ? exit->transform().position() : transform().position();
}

void FacilityPlay::PlayGame(Tourist* visitor) {
    if (!visitor) return;
    int s = visitor->seatIdx;
    if (s < 0 || s >= static_cast<int>(PlayerStationseats.size()) || !PlayerStationseats[static_cast<size_t>(s)].get()) {
        // No seat: out through the exit, asking on as after a ride (not as a queue head again).
        if (Park* park = ParkLinks::Park()) visitor->currentPath = park->playNode;
        visitor->SetEndState(ExitPosition());
        return;
    }
    platform::Transform& seat = PlayerStationseats[static_cast<size_t>(s)]->transform();
    visitor->SetPlayState(&seat);
    if (NewEffectManager* effects = NewEffectManager::Instance()) {
        int n = platform::Random::Range(Constants::kHappyFirst, Constants::kHappyEnd);
        // The effect is attached to the facility, so the seat's place is given relative to it,
        // raised by the lift.
        platform::Vector3 offset = seat.position() - transform().position() + platform::Vector3(0.f, Constants::kHappyLift, 0.f);
        effects->PlayEffects("happy" + std::to_string(n), &transform(), offset, true, 0.f);
    }
    float t = GameConfig::RideSeconds(facilityIdx);
    // The random extra time keeps rides that began together from all ending together.
    float seconds = platform::Random::Range(t, t + Constants::kRideSpread);
    ++ridesRunning_;
    platform::Handle<FacilityPlay> self(this);
    platform::Handle<Tourist> rider(visitor);
    // The ride may outlast the visitor or the facility, hence the handles. The seat number is
    // captured by itself, so the seat is freed even when the visitor is gone.
    platform::Tweens::DelayedCall(*this, seconds, [self, rider, s] {
        if (FacilityPlay* facility = self.get()) facility->RideFinished(rider, s);
    }, true);
}

void FacilityPlay::RideFinished(platform::Handle<Tourist> visitor, int seat) {
    --ridesRunning_;
    if (Tourist* v = visitor.get()) v->SetEndState(ExitPosition());
    freeSeats.push_back(seat);
    // Queues are tried only when the free count lands exactly on this number, not on each freed
    // seat.
    if (static_cast<int>(freeSeats.size()) != Constants::kWakeAtFreeSeats) return;
    for (const auto& entry : slotQuenes) {
        // Stops at the first queue that lets somebody pass, so earlier entries in slotQuenes go
        // first.
        if (SlotQuene* queue = entry.get(); queue && queue->CheckPassWait()) return;
    }
}

}  // namespace game
