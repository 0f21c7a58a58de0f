/*
 * Opens and closes serving on a queue path as the player enters and leaves the trigger, or opens
 * it for good once staff is hired. Each change updates the path's checkPerson before StartPass or
 * StopPass, and switches the marker colour and the optional slot item along with it.
 */
#include "park/SlotTrigger.h"

#include "park/FacilityPlay.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/ParkNames.h"
#include "park/SlotItem.h"
#include "park/SlotPath.h"
#include "platform/physics/Collider.h"

namespace game {

void SlotTrigger::Init(FacilityPlay* facility) {
    marker = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    if (SlotPath* path = slotPath.get()) path->SetType(facility, &transform());
}

void SlotTrigger::SetUnlockState(bool unlocked) {
    gameObject()->SetActive(unlocked);
    if (!unlocked) return;
    Park* park = ParkLinks::Park();
    SlotPath* path = slotPath.get();
    if (!park || !path) return;
    // The path is registered with the park before visitors are called to it.
    park->AddPathToPark(path);
    park->CallToQuene(path);
}

// With staffed set, IsPlayer is false from now on. A player standing here during the hire can walk
// out without clearing the new checker or stopping the queue.
void SlotTrigger::HireStaff(platform::GameObject* staff) {
    staffed = true;
    SlotPath* path = slotPath.get();
    if (path) path->checkPerson = staff;
    SetMarker(Constants::kMarkerIdle);
    if (path) path->StartPass();
    if (SlotItem* item = slotItem.get()) item->DoTrigger();
}

bool SlotTrigger::CheckPassWait() {
    SlotPath* path = slotPath.get();
    return path && path->CheckPassWait();
}

bool SlotTrigger::IsPlayer(const platform::Collider* other) const {
    return !staffed && other && other->gameObject()->tag() == ParkNames::kPlayerTag;
}

void SlotTrigger::OnTriggerEnter(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    if (SlotItem* item = slotItem.get()) item->DoTrigger();
    SetMarker(Constants::kMarkerActive);
    if (SlotPath* path = slotPath.get()) {
        path->checkPerson = other->gameObject();
        path->StartPass();
    }
}

// Clearing the checker also makes CheckPassWait on the path return false, so a freed seat wakes no
// one here.
void SlotTrigger::OnTriggerExit(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    if (SlotItem* item = slotItem.get()) item->UndoTrigger();
    SlotPath* path = slotPath.get();
    if (path) path->checkPerson = nullptr;
    SetMarker(Constants::kMarkerIdle);
    if (path) path->StopPass();
}

void SlotTrigger::SetMarker(const platform::Color& c) {
    if (platform::SpriteRenderer* m = marker.get()) m->color = c;
}

}  // namespace game
