/*
 * Swaps the automatic door's open and closed children to match the queue's lock state.
 */
#include "park/TicketGate.h"

namespace game {

void TicketGate::SetGateDoor(bool unlocked) {
    platform::GameObject* door = autoDoor.get();
    // Both children must exist: with only one, index 1 would be out of range.
    if (!door || door->transform().childCount() <= Constants::kClosedChild) return;
    door->transform().GetChild(Constants::kOpenChild)->gameObject()->SetActive(unlocked);
    door->transform().GetChild(Constants::kClosedChild)->gameObject()->SetActive(!unlocked);
}

}  // namespace game
