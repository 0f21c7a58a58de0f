/*
 * Starts a VIP visit when the player walks in, then switches its own object off, so that walking
 * in again chooses no second guest until ResetState turns it back on.
 */
#include "park/VIPTrigger.h"

#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/VIPCar.h"
#include "park/VIPSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

void VIPTrigger::OnTriggerEnter(platform::Collider* other) {
    if (!IsPlayerCollider(other)) return;
    // The car and the park get the same number, so both use the same guest.
    const int model = platform::Random::Range(Constants::kModelFirst, Constants::kModelEnd);
    platform::Log::Info("vip: guest " + std::to_string(model) + " arrives by car");
    if (VIPCar* c = car.get()) c->ComeIn(model);
    if (game::Park* park = ParkLinks::Park()) park->CreateVIP(model);
    gameObject()->SetActive(false);  // once per visit
}

void VIPTrigger::ResetState() {
    if (VIPCar* c = car.get()) c->Refresh();
    gameObject()->SetActive(true);
}

}  // namespace game
