#include "park/UnlockRegion.h"

#include "foundation/NewProfile.h"
#include "park/SlotQuene.h"

namespace game {

void UnlockRegion::SetInit(int facility, int order, SlotQuene* queue) {
    ownerQuene = queue;
    facilityIdx = facility;
    orderIdx = order;
    NewProfile* profile = NewProfile::Instance();
    remaining = profile ? profile->GetFacilityRemain(facility, order) : -1;
    gameObject()->SetActive(remaining > Constants::kUnlocked);
    if (queue) queue->SetUnlock(remaining == Constants::kUnlocked);
}

}  // namespace game
