/*
 * Keeps one staff post's state in step with the profile: below 0 it is hidden, at 0 it is offered,
 * from 1 it is staffed. SetInit restores the saved state and, for a hidden post, listens for the
 * event that will offer it. Once offered, the player's touch opens the pop-up, and UnlockStaff
 * carries out the hire, saves it and announces it. That announcement can in turn offer the next
 * post.
 */
#include "park/SlotStaff.h"

#include <string>

#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/MainScene.h"
#include "foundation/NewEffectManager.h"
#include "foundation/NewProfile.h"
#include "park/ParkNames.h"
#include "park/SlotPayload.h"
#include "park/SlotTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"

namespace game {

void SlotStaff::SetInit(int facility, int queue, SlotTrigger* trigger) {
    slotTrigger = trigger;
    facilityIdx = facility;
    queueIdx = queue;
    if (facility < 0 || facility >= GameConfig::kFacilityCount || queue < 0 || queue > Constants::kLastQueue) {
        platform::Log::Error("SlotStaff: no staff post " + std::to_string(facility) + "," + std::to_string(queue));
        staffState = -1;
        gameObject()->SetActive(false);
        return;
    }
    NewProfile* profile = NewProfile::Instance();
    staffState = profile ? profile->GetStaffState(facility, queue) : -1;
    if (staffState >= Constants::kHired) {
        SpawnStaff();
    } else if (staffState == Constants::kOffered) {
        gameObject()->SetActive(true);
    } else {
        gameObject()->SetActive(false);
        // Posts 0 and 1 wait for the queue after them to unlock, so post 0 needs queue 1 and post
        // 1 needs queue 2. Post 2 has no queue after it and waits for post 1 to be hired.
        if (queueIdx > 1) {
            hireListener_.Listen(GameEventType::OnStaffHire, this, &SlotStaff::OnStaffHire);
        } else {
            unlockListener_.Listen(GameEventType::OnSlotUnlock, this, &SlotStaff::OnSlotUnlock);
        }
    }
}

// Shared by a fresh hire and by the restore in SetInit, which therefore replays no effect, save or
// event. HireStaff makes the figure the queue's checker.
bool SlotStaff::SpawnStaff() {
    gameObject()->SetActive(false);
    if (staffObject.get()) return false;  // one figure per post
    std::shared_ptr<platform::Prefab> figure = platform::Resources::LoadPrefab(Names::kStaffTemplate);
    if (!figure) {
        platform::Log::Error(std::string("SlotStaff: no staff template ") + Names::kStaffTemplate);
        return false;
    }
    platform::GameObject* node = staffNode.get();
    platform::GameObject* spawned = platform::Instantiate(figure, node ? &node->transform() : &transform());
    if (!spawned) return false;
    staffObject = spawned;
    if (SlotTrigger* trigger = slotTrigger.get()) trigger->HireStaff(spawned);
    return true;
}

void SlotStaff::UnlockStaff() {
    if (staffState >= Constants::kHired || staffObject.get()) return;
    // A failed spawn ends here, so no hire is saved or announced without a figure.
    if (!SpawnStaff()) return;
    if (NewEffectManager* effects = NewEffectManager::Instance()) {
        platform::GameObject* node = staffNode.get();
        effects->PlayEffects(Names::kHireEffect, node ? &node->transform() : &transform(), platform::Vector3(0.f), true, 0.f);
    }
    staffState = Constants::kHired;
    Save();
    if (EventManager* bus = EventManager::Instance()) {
        bus->PostNotifications(GameEventType::OnStaffHire, this, SlotPair(facilityIdx, queueIdx));
    }
}

void SlotStaff::OnSlotUnlock(GameEventType, platform::Component*, const std::any& payload) {
    // The subscription stays on after the first match; this check keeps a repeated event from
    // turning a hired post back into an offered one.
    if (staffState >= Constants::kOffered) return;
    std::optional<SlotPair> pair = SlotPairOf(payload);
    if (pair && pair->first == facilityIdx && pair->second == queueIdx + 1) MakeHireable();
}

void SlotStaff::OnStaffHire(GameEventType, platform::Component*, const std::any& payload) {
    if (staffState >= Constants::kOffered) return;
    std::optional<SlotPair> pair = SlotPairOf(payload);
    if (pair && pair->first == facilityIdx && pair->second == queueIdx - 1) MakeHireable();
}

void SlotStaff::MakeHireable() {
    gameObject()->SetActive(true);
    staffState = Constants::kOffered;
    Save();
}

// Touching the post changes no state; the pop-up receives this post, and the hire happens in
// UnlockStaff.
void SlotStaff::OnTriggerEnter(platform::Collider* other) {
    if (!other || other->gameObject()->tag() != ParkNames::kPlayerTag) return;
    if (staffState != Constants::kOffered) return;
    GAMEManager* registry = GAMEManager::Instance();
    MainScene* ui = registry ? registry->UI() : nullptr;
    if (!ui) {
        platform::Log::Warning("SlotStaff: no panel root to open the staff pop-up");
        return;
    }
    ui->ShowStaffPop(facilityIdx, queueIdx, this);
}

void SlotStaff::OnDestroy() {
    unlockListener_.Stop();
    hireListener_.Stop();
}

void SlotStaff::Save() {
    if (NewProfile* profile = NewProfile::Instance()) profile->SetStaffState(facilityIdx, queueIdx, staffState);
}

}  // namespace game
