/*
 * Turns the player's contact with the marker into a tint and the VIP pop-up; other colliders are
 * ignored on both entry and exit.
 */
#include "park/VIPSlot.h"

#include "foundation/RegistryLinks.h"
#include "park/ParkNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace game {

bool IsPlayerCollider(const platform::Collider* other) {
    return other && other->gameObject()->CompareTag(ParkNames::kPlayerTag);
}

void VIPSlot::Tint(const platform::Color& color) {
    if (platform::SpriteRenderer* c = circle.get()) c->color = color;
}

void VIPSlot::OnTriggerEnter(platform::Collider* other) {
    if (!IsPlayerCollider(other)) return;
    Tint(Constants::kStanding);
    MainScene* ui = RegistryLinks::PanelRoot();
    if (!ui) {
        platform::Log::Warning("VIPSlot: no panel root to open the VIP pop-up");
        return;
    }
    ui->ShowVIPPop();
}

void VIPSlot::OnTriggerExit(platform::Collider* other) {
    if (IsPlayerCollider(other)) Tint(Constants::kNormal);
}

// VIPCar::Refresh calls this before hiding the marker, so the circle is white again next time even
// if the player was still standing on it.
void VIPSlot::Reset() { Tint(Constants::kNormal); }

}  // namespace game
