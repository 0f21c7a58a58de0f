/*
 * Switches the park's audio to its indoor setting when the player's collider enters this trigger
 * and back to normal when it leaves; colliders without the player's tag change nothing.
 */
#include "park/BuildingMusic.h"

#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/ParkNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

bool IsPlayer(const platform::Collider* other) {
    return other && other->gameObject()->tag() == ParkNames::kPlayerTag;
}

}  // namespace

void BuildingMusic::OnTriggerEnter(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    // With no park registered the event is dropped.
    if (game::Park* park = ParkLinks::Park()) park->SwitchToBuildingAudio();
}

void BuildingMusic::OnTriggerExit(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    if (game::Park* park = ParkLinks::Park()) park->SwitchToNormalAudio();
}

}  // namespace game
