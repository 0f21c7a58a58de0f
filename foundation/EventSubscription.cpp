#include "foundation/EventSubscription.h"

namespace game {

bool EventSubscription::Listen(GameEventType id, const GameEventHandler& listener) {
    Stop();
    EventManager* bus = EventManager::Instance();
    if (!bus) return false;
    bus->AddGameEventListener(id, listener);
    bus_ = bus;
    id_ = id;
    listener_ = listener;
    listening_ = true;
    return true;
}

void EventSubscription::Stop() {
    if (!listening_) return;
    listening_ = false;
    // A bus freed before us (at shutdown, or with its scene) has nothing to remove.
    if (EventManager* bus = bus_.get()) bus->RemoveGameEvent(id_, listener_);
    bus_ = nullptr;
    listener_ = GameEventHandler();
}

}  // namespace game
