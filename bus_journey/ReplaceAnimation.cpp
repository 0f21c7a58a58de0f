/*
 * Copies the target's pose in world space, so the two objects may have different parents; a
 * missing target only logs a warning.
 */
#include "bus_journey/ReplaceAnimation.h"

#include "platform/core/Log.h"

namespace game {

void ReplaceAnimation::OnStart() {
    if (platform::GameObject* t = target.get()) {
        transform().SetPositionAndRotation(t->transform().position(), t->transform().rotation());
        t->SetActive(false);
    } else {
        platform::Log::Warning("ReplaceAnimation: no target on " + gameObject()->name());
    }
    platform::Destroy(this);
}

}  // namespace game
