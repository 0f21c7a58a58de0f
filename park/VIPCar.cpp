/*
 * Runs the car's part of a VIP visit: ComeIn seats a fresh copy of the guest, puts the car at its
 * start and drives it in, and the end of the drive turns the marker on. Refresh undoes this. Both
 * kill a drive still running, so that its completion cannot act on a later state.
 */
#include "park/VIPCar.h"

#include <string>

#include "park/ParkNames.h"
#include "park/VIPSlot.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/tween/Tweens.h"

namespace game {

void VIPCar::RemovePassenger() {
    if (Tourist* seated = passenger.get()) platform::Destroy(seated->gameObject());
    passenger = nullptr;
}

void VIPCar::ComeIn(int model) {
    RemovePassenger();  // one guest in the car at a time
    drive_.Kill();
    auto prefab = platform::Resources::LoadPrefab(ParkNames::kVipFolder + std::to_string(model));
    // A missing template is logged but does not stop the visit: the car still drives in, empty,
    // and the marker still appears.
    if (!prefab) {
        platform::Log::Error("VIPCar: no VIP template " + std::to_string(model));
    } else {
        platform::GameObject* seat = sit.get();
        platform::GameObject* go = platform::Instantiate(prefab, seat ? &seat->transform() : &transform());
        passenger = go->GetComponent<Tourist>();
        if (!passenger.Valid()) platform::Log::Warning("VIPCar: VIP template " + std::to_string(model) + " has no Tourist");
    }
    transform().SetLocalPosition(Constants::kStart);
    gameObject()->SetActive(true);
    if (Tourist* seated = passenger.get()) seated->SetInCar();
    // The completion holds a handle, not a bare pointer, so it does nothing if the car is gone by
    // then.
    platform::Handle<VIPCar> self(this);
    drive_ = platform::Tweens::LocalMoveX(transform(), Constants::kParkedX, Constants::kDriveSeconds).OnComplete([self] {
        VIPCar* car = self.get();
        if (platform::GameObject* marker = car ? car->trigger.get() : nullptr) marker->SetActive(true);
    });
}

void VIPCar::Refresh() {
    // A drive still under way must not show the marker of a car sent away.
    drive_.Kill();
    RemovePassenger();
    if (platform::GameObject* marker = trigger.get()) {
        if (VIPSlot* slot = marker->GetComponent<VIPSlot>()) slot->Reset();
        marker->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void VIPCar::OnDestroy() { drive_.Kill(); }

}  // namespace game
